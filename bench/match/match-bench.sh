#!/usr/bin/env bash
# Whole matches in the release zrsim: a free-for-all of the player (the autopilot) and nine bots
# on each map, at the 60 Hz step, with the CPU time per second of game time, the median, 99th
# percentile and worst frame, and the peak resident memory of each run.
# Usage: bench/match/match-bench.sh [match seconds (default 600)] [seed (default 1)] [mode (ffa)]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
seed=${2:-1}
mode=${3:-ffa}
cmake --preset release >/dev/null
cmake --build --preset release --target zrsim >/dev/null
sim=build/release/apps/zrsim/zrsim
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A first run builds the maps' navigation meshes into the cache, as a phone's first match does.
for map in 0 1 2 3; do "$sim" --map-info "$map" --data-dir "$data" >/dev/null; done
for map in 0 1 2 3; do
  command="$sim --mode $mode --map $map --matches 1 --match-time $seconds --goal 1000 --seed $seed --frame-stats"
  stats=$($command --data-dir "$data" 2>&1 >/dev/null | grep 'frames')
  wall=$(/usr/bin/time -f '%e s wall, %M KB peak' $command --data-dir "$data" 2>&1 >/dev/null | tail -1)
  echo "map $map: ${stats#zrsim: } [$wall]"
done
echo "command: $sim --mode $mode --map N --matches 1 --match-time $seconds --goal 1000 --seed $seed --frame-stats"
