#!/usr/bin/env bash
# Shared set-up for ./play and ./test: install what is missing, then configure and build a preset.
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

missing_packages() {
  local pkg
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$pkg"
    fi
  done < "$repo_root/scripts/debian-packages.txt"
}

ensure_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "setup: this is not a Debian-based system; install the packages in scripts/debian-packages.txt by hand." >&2
    return 0
  fi
  local missing
  missing="$(missing_packages | tr '\n' ' ')"
  [[ -z "${missing// /}" ]] && return 0
  echo "setup: installing missing packages: $missing"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  local command="apt-get update && apt-get install -y $missing"
  if [[ "$(id -u)" -eq 0 ]]; then
    "${apt[@]}" update -qq && "${apt[@]}" install -y -qq $missing && return 0
  elif command -v sudo >/dev/null 2>&1; then
    sudo "${apt[@]}" update -qq && sudo "${apt[@]}" install -y -qq $missing && return 0
    command="sudo $command"
  else
    command="sudo $command"
  fi
  echo "setup: could not install the packages. Run this, then try again:" >&2
  echo "  $command" >&2
  exit 1
}

build_preset() {
  local preset="$1"
  cmake --preset "$preset" -S "$repo_root" >/dev/null
  cmake --build --preset "$preset"
}
