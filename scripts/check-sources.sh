#!/usr/bin/env bash
# Checks the conventions a compiler does not: every C++ file is as clang-format writes it, and no include climbs
# out of its layer with "..". (Which layers a library may include is enforced by its include path at compile time.)
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | while read -r f; do [[ -f "$f" ]] && echo "$f"; done)
else
  mapfile -t files < <(find src tests tools bench -name '*.cpp' -o -name '*.h')
fi

status=0
# Each batch names its files that would change in one short write, so parallel batches never mix their lines.
unformatted="$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 40 -P "$(nproc 2>/dev/null || echo 2)" sh -c \
    'clang-format --dry-run "$@" 2>&1 | sed -n "s/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p" | sort -u' _ |
  sort -u)"
if [[ -n "$unformatted" ]]; then
  echo "check: these files are not formatted (run: clang-format -i FILE...):" >&2
  printf '  %s\n' $unformatted >&2
  status=1
fi

climbing="$(printf '%s\n' "${files[@]}" | grep '^src/' | xargs grep -n '#include "\.\./' || true)"
if [[ -n "$climbing" ]]; then
  echo "check: include by the layer path from src/ (\"engine/...\"), never with \"..\":" >&2
  sed 's/^/  /' <<<"$climbing" >&2
  status=1
fi

[[ $status -eq 0 ]] && echo "check: ${#files[@]} C++ files formatted, no include climbs out of its layer"
exit $status
