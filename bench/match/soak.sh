#!/usr/bin/env bash
# A soak run: N whole matches back to back in one release zrsim process (free-for-all, the
# autopilot and nine bots, the game data's clock and goal), with the resident memory sampled
# after every match (--frame-stats). Prints the memory every hundred matches, the growth from
# match 10 (the first matches fill the caches) to the last, and the least-squares slope.
# Usage: bench/match/soak.sh [matches (default 1000)] [map (default 1, the harbour)] [seed (1)]
set -euo pipefail
cd "$(dirname "$0")/../.."
matches=${1:-1000}
map=${2:-1}
seed=${3:-1}
cmake --preset release >/dev/null
cmake --build --preset release --target zrsim >/dev/null
sim=build/release/apps/zrsim/zrsim
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$sim" --map-info "$map" --data-dir "$data" >/dev/null  # the navigation mesh cached first
start=$(date +%s)
"$sim" --mode ffa --map "$map" --matches "$matches" --seed "$seed" --frame-stats --data-dir "$data" 2>&1 >/dev/null |
  awk -v matches="$matches" '
    /after match [0-9]+ resident memory/ {
      n = $4; mb = $7; rss[n] = mb
      if (n % 100 == 0 || n == 1 || n == 10) printf "match %5d: %.1f MB\n", n, mb
      if (n >= 10) { k++; sx += n; sy += mb; sxx += n * n; sxy += n * mb }
    }
    /frames [0-9]+:/ { sub(/^zrsim: /, ""); frames = $0 }
    END {
      last = matches
      if (!(last in rss) || !(10 in rss)) { print "no memory figures: the run did not finish"; exit 1 }
      slope = (k * sxy - sx * sy) / (k * sxx - sx * sx)
      printf "from match 10 to %d: %+.1f MB (%.1f to %.1f MB); slope %+.2f KB a match\n",
             last, rss[last] - rss[10], rss[10], rss[last], slope * 1024
      print frames
    }'
echo "$matches matches in $(( $(date +%s) - start )) s: $sim --mode ffa --map $map --matches $matches --seed $seed --frame-stats"
