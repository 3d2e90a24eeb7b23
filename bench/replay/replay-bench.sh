#!/usr/bin/env bash
# Replays in the release zrsim: a five-minute match (the clock, not the kill goal, ends it) of
# each mode on each map recorded with --record, then played again with --replay. Prints each
# file's size, its size per minute of play, the real time of the recorded run and of its replay,
# and whether the replay printed the same as the match. A five-minute match must keep under 50 KB.
# Usage: bench/replay/replay-bench.sh [match seconds (default 300)] [seed (default 1)]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-300}
seed=${2:-1}
cmake --preset release >/dev/null
cmake --build --preset release --target zrsim >/dev/null
sim=build/release/apps/zrsim/zrsim
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for map in 0 1 2 3; do "$sim" --map-info "$map" --data-dir "$data" >/dev/null; done
largest=0
for mode in ffa tdm mobile; do
  for map in 0 1 2 3; do
    args="--mode $mode"
    [ "$mode" = mobile ] && args="--mobile"
    file="$data/$mode-$map.zrr"
    start=$(date +%s.%N)
    "$sim" $args --map "$map" --match-time "$seconds" --goal 1000 --seed "$seed" --data-dir "$data" \
      --record "$file" >"$data/live.txt" 2>/dev/null
    recorded=$(date +%s.%N)
    : >"$data/replayed.txt"
    for f in "$file" "${file%.zrr}-assists.zrr"; do
      [ -f "$f" ] && "$sim" --replay "$f" --data-dir "$data" >>"$data/replayed.txt" 2>/dev/null
    done
    replayed=$(date +%s.%N)
    same=$(cmp -s "$data/live.txt" "$data/replayed.txt" && echo same || echo DIFFERENT)
    bytes=$(stat -c %s "$file")
    [ "$bytes" -gt "$largest" ] && largest=$bytes
    awk -v m="$mode" -v map="$map" -v b="$bytes" -v s="$seconds" -v r0="$start" -v r1="$recorded" -v r2="$replayed" \
      -v same="$same" 'BEGIN { printf "%-6s map %d: %6d bytes, %5.0f bytes per minute; match %.2f s, replay %.2f s (%s)\n",
      m, map, b, b * 60 / s, r1 - r0, r2 - r1, same }'
  done
done
echo "largest file: $largest bytes (limit for a five-minute match: 51200)"
[ "$seconds" -ne 300 ] || [ "$largest" -lt 51200 ]
