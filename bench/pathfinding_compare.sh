#!/usr/bin/env bash
# Our grid search against the Warthog research library (MIT) on the four Moving AI dao maps, side by
# side on this machine: builds Warthog from ../shared/anchors/warthog into build/bench/warthog at -O3,
# builds our pathbench in the bench preset, then runs both for every map and method, alternating, for
# several rounds. Prints the median µs per query (the median over the rounds of each run's median) and
# fails when either side returns a path that is not optimal.
#   bench/pathfinding_compare.sh [ROUNDS]    (default 7)
# BASELINE=/path/to/an/older/pathbench adds its columns, run in the same rounds, to show a change.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shared="$root/../shared"
warthog_src="$shared/anchors/warthog"
dao="$shared/testdata/movingai/dao"
rounds="${1:-7}"
if [[ ! -d "$warthog_src" || ! -d "$dao" ]]; then
  echo "pathfinding_compare: skipped, needs $warthog_src and $dao"
  exit 0
fi

build="$root/build/bench"
out="$build/warthog"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-/work}"
jobs="${JOBS:-5}"

# Warthog, compiled out of its read-only tree with its own fast flags.
mkdir -p "$out/obj"
includes=()
for d in domains util search experimental heuristics jps; do includes+=("-I$warthog_src/$d"); done
flags=(-std=c++11 -O3 -DNDEBUG -w "${includes[@]}")
sources=("$warthog_src"/{domains,util,search,experimental,heuristics,jps}/*.cpp)
objects=()
pending=()
for src in "${sources[@]}"; do
  rel="${src#"$warthog_src"/}"
  obj="$out/obj/${rel//\//_}.o"
  objects+=("$obj")
  [[ "$obj" -nt "$src" ]] || pending+=("$src" "$obj")
done
if ((${#pending[@]})); then
  export WARTHOG_FLAGS="${flags[*]}"
  printf '%s\0' "${pending[@]}" | xargs -0 -n 2 -P "$jobs" sh -c 'exec g++ $WARTHOG_FLAGS -c "$1" -o "$2"' sh
fi
if [[ ! -x "$out/warthog" || "$warthog_src/warthog.cpp" -nt "$out/warthog" ]]; then
  g++ "${flags[@]}" "$warthog_src/warthog.cpp" "${objects[@]}" -o "$out/warthog"
fi

# Ours, in the optimised bench build.
[[ -f "$build/build.ninja" ]] || cmake --preset bench >/dev/null
cmake --build "$build" -j "$jobs" --target pathbench >/dev/null
pathbench="$build/tools/pathbench/pathbench"

# Warthog opens the map by the path the scenario names (maps/dao/NAME.map), relative to where it runs.
run="$out/run"
mkdir -p "$run/maps"
ln -sfn "$dao" "$run/maps/dao"

results="$out/results.tsv"
: >"$results"
maps=(arena den312d den901d ost003d)
for ((round = 1; round <= rounds; ++round)); do
  for map in "${maps[@]}"; do
    scen="$dao/$map.map.scen"
    for method in astar jps; do
      # Warthog: one line per query, time (µs) in column 6 and cost in column 7.
      (cd "$run" && "$out/warthog" --scen "$scen" --alg "$method" 2>/dev/null) |
        python3 -c '
import statistics, sys
scen, map, method = sys.argv[1:4]
optimal = [float(l.split()[8]) for l in open(scen) if l.strip() and not l.startswith("version")]
rows = [l.split("\t") for l in sys.stdin if l[:1].isdigit()]
times = [float(r[5]) for r in rows]
bad = sum(abs(float(r[6]) - o) > 1e-2 for r, o in zip(rows, optimal)) + abs(len(rows) - len(optimal))
print(f"warthog\t{map}\t{method}\t{statistics.median(times)}\t{bad}")' "$scen" "$map" "$method" >>"$results"
      # Ours (and an older build of ours): one line per file with the median and the optimal count.
      for who in ours ${BASELINE:+before}; do
        [[ "$who" == ours ]] && program="$pathbench" || program="$BASELINE"
        "$program" "--$method" "$scen" | python3 -c '
import re, sys
who, map, method = sys.argv[1:4]
fields = dict(re.findall(r"(\w+)=(\S+)", sys.stdin.read()))
median, wrong = fields["median_us"], int(fields["queries"]) - int(fields["optimal"])
print(f"{who}\t{map}\t{method}\t{median}\t{wrong}")' "$who" "$map" "$method" >>"$results"
      done
    done
  done
done

python3 - "$results" "$rounds" <<'EOF'
import collections, statistics, sys
path, rounds = sys.argv[1], sys.argv[2]
runs, bad = collections.defaultdict(list), 0
for line in open(path):
    who, map, method, median, wrong = line.split("\t")
    runs[who, map, method].append(float(median))
    bad += int(wrong)
print(f"median µs per query over {rounds} alternating rounds (every path checked against the optimal length)")
print()
before = any(key[0] == "before" for key in runs)
names = {"warthog": "Warthog {}", "before": "our {} before", "ours": "our {}"}
columns = [(who, method) for method in ("astar", "jps") for who in ("warthog", "before", "ours")
           if who != "before" or before]
print("| map | " + " | ".join(names[who].format("A*" if method == "astar" else "jump points")
                            for who, method in columns) + " |")
print("|---" * (len(columns) + 1) + "|")
for map in ("arena", "den312d", "den901d", "ost003d"):
    cells = [statistics.median(runs[who, map, method]) for who, method in columns]
    print(f"| {map} | " + " | ".join(f"{c:.1f}" if c >= 10 else f"{c:.2f}" for c in cells) + " |")
if bad:
    print(f"\n{bad} paths were not optimal", file=sys.stderr)
    sys.exit(1)
EOF
