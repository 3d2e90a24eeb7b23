#!/usr/bin/env bash
# The whole balance grid (zrsim --balance: every map and mode over 80 seeds, the duel, the days
# and each mission over ten seeds) in the release zrsim, on 2 processes and on one per core: the
# wall time of each and the matches played per second of it.
# Usage: bench/balance/balance-bench.sh [seeds a map and mode (default 80)]
set -euo pipefail
cd "$(dirname "$0")/../.."
seeds=${1:-80}
cmake --preset release >/dev/null
cmake --build --preset release --target zrsim >/dev/null
sim=build/release/apps/zrsim/zrsim
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for jobs in 2 "$(nproc)"; do
  # The report's own last line: runs, matches, wall time and matches a second.
  "$sim" --balance "$out/$jobs" --matches "$seeds" --jobs "$jobs" >/dev/null 2>"$out/$jobs.log" || true
  echo "$jobs processes: $(tail -1 "$out/$jobs.log" | sed 's/^balance: //')"
done
echo "command: $sim --balance DIR --matches $seeds --jobs J"
