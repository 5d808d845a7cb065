#!/bin/sh
# Fuzzes the remote record parsing with libFuzzer (clang), for SECONDS (default 600).
# New inputs go to build/fuzz/remote_records-corpus; copy the interesting ones into
# tests/fuzz/corpus/remote_records so that every test run replays them.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-600}
out="$root/build/fuzz"
mkdir -p "$out/remote_records-corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" "$root/tests/fuzz/RemoteRecordFuzz.cpp" \
  "$root/src/services/remoteconfig/RemoteRecords.cpp" "$root/src/services/remoteconfig/RemoteValues.cpp" \
  -o "$out/remote_records"
# The JSON parser test suite beside the project, when it is there, seeds the run as well (read only).
suite="$root/../shared/testdata/jsontestsuite/test_parsing"
[ -d "$suite" ] || suite=
"$out/remote_records" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=8192 \
  "$out/remote_records-corpus" "$root/tests/fuzz/corpus/remote_records" $suite
