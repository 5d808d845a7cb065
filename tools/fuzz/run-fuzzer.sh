#!/usr/bin/env bash
# Long fuzz run by hand: tools/fuzz/run-fuzzer.sh [target] [seconds]   (default: save_load, 600 s)
# Targets: save_load, remote_records, level_load, script_load. Builds the target with clang and
# libFuzzer, then fuzzes a working copy of its seed corpus with the flags of tests/fuzz/TARGET.options
# (-max_len large enough for the deep and large seeds).
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
target="${1:-save_load}"
seconds="${2:-600}"
cd "$repo"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target" -j "${JOBS:-4}"
work="$(mktemp -d "${TMPDIR:-/tmp}/tikkel-fuzz-$target-XXXXXX")"
cp "tests/fuzz/corpus/$target/"* "$work/"
dict=()
[[ -f "tests/fuzz/$target.dict" ]] && dict=(-dict="tests/fuzz/$target.dict")
options=()
[[ -f "tests/fuzz/$target.options" ]] && mapfile -t options < "tests/fuzz/$target.options"
echo "fuzz: $target for $seconds s, corpus in $work"
"build/fuzz/tests/fuzz/$target" "$work" "${dict[@]}" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1
