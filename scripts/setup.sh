#!/usr/bin/env bash
# Shared set-up for ./play and ./test: install what is missing, then configure and build a preset.
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
log_dir="$repo_root/build/logs"

missing_packages() {
  local pkg
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$pkg"
    fi
  done < "$repo_root/scripts/debian-packages.txt"
}

# Prints the path of an emptied log file of that name under build/logs.
new_log() {
  mkdir -p "$log_dir"
  : >"$log_dir/$1"
  printf '%s\n' "$log_dir/$1"
}

# Runs "$@" with its output kept in the log file $1 names; on failure prints where the whole story is.
run_logged() {
  local log="$1"
  shift
  if "$@" >>"$log" 2>&1; then
    return 0
  fi
  echo "setup: '$*' failed; its last lines:" >&2
  tail -n 15 "$log" >&2
  echo "setup: the full log is $log" >&2
  return 1
}

ensure_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "setup: this is not a Debian-based system; install the packages in scripts/debian-packages.txt by hand." >&2
    return 0
  fi
  local missing
  missing="$(missing_packages | tr '\n' ' ')"
  [[ -z "${missing// /}" ]] && return 0
  local log
  log="$(new_log packages.log)"
  echo "setup: installing the packages the build needs: $missing(log: ${log#"$repo_root"/})"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o Dpkg::Use-Pty=0)
  local command="apt-get update && apt-get install -y $missing"
  local sudo=()
  if [[ "$(id -u)" -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "setup: cannot install packages without root or sudo. Run this as root, then try again:" >&2
      echo "  $command" >&2
      exit 1
    fi
    sudo=(sudo)
    command="sudo $command"
  fi
  # shellcheck disable=SC2086 # the package names are words
  if run_logged "$log" "${sudo[@]}" "${apt[@]}" update && run_logged "$log" "${sudo[@]}" "${apt[@]}" install $missing; then
    echo "setup: packages installed"
    return 0
  fi
  echo "setup: could not install the packages. Run this, then try again:" >&2
  echo "  $command" >&2
  exit 1
}

# configure_preset PRESET [CMAKE ARGS...]: configures quietly; the output goes to the preset's log.
configure_preset() {
  local preset="$1"
  shift
  local log
  log="$(new_log "configure-$preset.log")"
  run_logged "$log" cmake --preset "$preset" -S "$repo_root" "$@"
}

# warn_if_disk_low GIB: says so up front when the builds may not fit, instead of a linker failing halfway.
warn_if_disk_low() {
  local free_kib
  free_kib="$(df -Pk "$repo_root" 2>/dev/null | awk 'NR == 2 { print $4 }')"
  if [[ -n "$free_kib" ]] && ((free_kib < $1 * 1024 * 1024)); then
    echo "setup: only $((free_kib / 1024 / 1024)) GiB free beside $repo_root; these builds need about $1 GiB." >&2
  fi
}

# build_preset PRESET [CMAKE ARGS...]: configures, then builds every target of the preset. TIKKEL_JOBS, when set,
# caps the parallel jobs (several checkouts building on one machine).
build_preset() {
  local preset="$1"
  shift
  configure_preset "$preset" "$@"
  cmake --build --preset "$preset" ${TIKKEL_JOBS:+-j "$TIKKEL_JOBS"}
}
