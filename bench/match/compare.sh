#!/usr/bin/env bash
# Two zrsim binaries side by side on one core (taskset -c 0): the same free-for-alls (player and
# nine bots, 60 Hz) on every map, then the same map with 1 to 30 bots, each run interleaved A, B,
# A, B with the same seeds, three repetitions. Prints per map the median CPU per game second,
# p99 frame, peak resident and private memory and how many times faster than real time a core
# plays the match, then the per-bot cost: the least-squares line of CPU per game second over the
# bot count (intercept, slope, r). Both binaries need --bots (zrsim has it since it was added
# for this benchmark; build an older commit with that change to compare against it).
#   bench/match/compare.sh A B [match seconds (600)] [slope seconds (120)] [bot counts]
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,9p' "$0" >&2; exit 2; }
a=$(realpath "$1")
b=$(realpath "$2")
seconds=${3:-600}
slopeSeconds=${4:-120}
counts=${5:-"1 5 10 15 20 25 30"}
reps=3
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/template"
# The maps' navigation meshes go into a cache first, as a phone's first match builds them.
for map in 0 1 2 3; do "$a" --map-info "$map" --data-dir "$work/template" >/dev/null; done

# run BINARY ARGS...: one match on core 0; prints "cpu p99 rss private speed" (ms per game
# second, ms, MB, MB, game seconds per wall second). Private memory (not the shared pages of
# libraries) is sampled from /proc while it runs; its highest value is kept.
run() {
  local sim=$1
  shift
  local data
  data=$(mktemp -d -p "$work")
  cp -r "$work/template/." "$data"
  taskset -c 0 "$sim" "$@" --frame-stats --data-dir "$data" >/dev/null 2>"$data/stats" &
  local pid=$! private=0 kb
  while kill -0 "$pid" 2>/dev/null; do
    kb=$(awk '/^Private_(Clean|Dirty):/ {s += $2} END {print s + 0}' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)
    [ "$kb" -gt "$private" ] && private=$kb
    sleep 0.02
  done
  wait "$pid"
  # zrsim: frames N: median X ms, p99 Y ms, worst Z ms; CPU C ms per game second (S s for G s);
  # peak resident memory R MB. 1 matches, G s of game time in W ms of real time
  awk -v private="$private" '
    /of game time in/ { for (i = 1; i <= NF; ++i) if ($i == "game" && $(i + 1) == "time") { g = $(i - 3); w = $(i + 3) } }
    /^zrsim: frames/ { for (i = 1; i <= NF; ++i) { if ($i == "p99") p = $(i + 1); if ($i == "CPU") c = $(i + 1);
                                                   if ($i == "memory") r = $(i + 1) } }
    END { printf "%s %s %s %.1f %.0f\n", c, p, r, private / 1024, g / (w / 1000) }' "$data/stats"
  rm -rf "$data"
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# column N of the lines in FILE, median
col() { awk -v n="$1" '{print $n}' "$2" | median; }
ratio() { awk -v x="$1" -v y="$2" 'BEGIN {printf "%.2f", (x > 0) ? y / x : 0}'; }

echo "A: $a"
echo "B: $b"
echo "free-for-all, player and nine bots, $seconds s, seeds 1-$reps, one core; medians of $reps"
printf '%-6s %23s %21s %17s %17s %19s\n' map "CPU ms/game s A B B/A" "p99 frame ms A B" "peak RSS MB A B" \
  "private MB A B" "x real time A B"
for map in 0 1 2 3; do
  : >"$work/a" && : >"$work/b"
  for rep in $(seq $reps); do
    common=(--mode ffa --map "$map" --matches 1 --match-time "$seconds" --goal 1000 --seed "$rep")
    run "$a" "${common[@]}" >>"$work/a"
    run "$b" "${common[@]}" >>"$work/b"
  done
  ca=$(col 1 "$work/a") cb=$(col 1 "$work/b")
  printf '%-6s %10s %6s %5s %10s %10s %8s %8s %8s %8s %9s %9s\n' "$map" "$ca" "$cb" "$(ratio "$ca" "$cb")" \
    "$(col 2 "$work/a")" "$(col 2 "$work/b")" "$(col 3 "$work/a")" "$(col 3 "$work/b")" \
    "$(col 4 "$work/a")" "$(col 4 "$work/b")" "$(col 5 "$work/a")" "$(col 5 "$work/b")"
done

echo "per bot: free-for-alls on map 1, $slopeSeconds s, bots $counts; medians of $reps"
: >"$work/slope"
for n in $counts; do
  : >"$work/a" && : >"$work/b"
  for rep in $(seq $reps); do
    common=(--mode ffa --map 1 --bots "$n" --matches 1 --match-time "$slopeSeconds" --goal 10000 --seed "$rep")
    run "$a" "${common[@]}" >>"$work/a"
    run "$b" "${common[@]}" >>"$work/b"
  done
  echo "$n $(col 1 "$work/a") $(col 1 "$work/b")" | tee -a "$work/slope"
done
awk '
  function line(name, y,   mx, my, sxy, sxx, syy, slope) {
    mx = sx / n; my = s[y] / n
    sxy = sp[y] - n * mx * my; sxx = sx2 - n * mx * mx; syy = s2[y] - n * my * my
    slope = sxy / sxx
    printf "%s: %.3f + %.3f ms per game second per bot (r = %.4f)\n", name, my - slope * mx, slope, sxy / sqrt(sxx * syy)
    return slope
  }
  { ++n; sx += $1; sx2 += $1 * $1; for (y = 2; y <= 3; ++y) { s[y] += $y; s2[y] += $y * $y; sp[y] += $1 * $y } }
  END { sa = line("A", 2); sb = line("B", 3); printf "slope B/A: %.2f\n", sb / sa }' "$work/slope"
