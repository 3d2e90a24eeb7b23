#!/usr/bin/env bash
# Whole-run frame time of the release desktop client under Xvfb with Mesa's software OpenGL
# (llvmpipe), frames drawn as fast as they go (no vsync, no timer), waiting for the drawing to
# finish each frame so its share is measured, not queued. Prints the median and 99th percentile
# of whole frames and of drawing, and drawing's share.
#   bench/client/frame-time.sh [match|map] [WIDTHxHEIGHT]
# match (the default): a free-for-all on the Harbour started from the main menu
#   (bench/client/match.json), measured over ten seconds of play: walking, turning, firing.
# map: the Harbour seen from a spawn point, 600 frames.
# ZR_BENCH_KEEP=FILE keeps the match's last picture there.
set -euo pipefail
cd "$(dirname "$0")/../.."
what=${1:-match}
size=${2:-1280x720}
cmake --preset release >/dev/null
cmake --build --preset release --target zrgame >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
display=(xvfb-run -a -s "-screen 0 ${size}x24")
command -v xvfb-run >/dev/null || { display=(env SDL_VIDEODRIVER=offscreen); echo "no xvfb-run: SDL offscreen"; }
case "$what" in
  match) run=(--script "$PWD/bench/client/match.json") ;;
  map) run=(--map Map_Harbour --frames 600) ;;
  *) echo "usage: $0 [match|map] [WIDTHxHEIGHT]" >&2; exit 2 ;;
esac
root=$(pwd)
(cd "$work" && SDL_AUDIODRIVER=dummy "${display[@]}" "$root/build/release/apps/zrgame/zrgame" "${run[@]}" \
  --width "${size%x*}" --height "${size#*x}" --unpaced --frame-stats --data-dir "$work/profile" 2>/dev/null) |
  grep '^zrgame: frames'
# The last picture's list marks every bot: how many the match held.
if [ -f "$work/match-end.png.json" ]; then
  list="$work/match-end.png.json"
  echo "bots in the match: $(grep -c '"alive"' "$list") ($(grep -c '"alive": true' "$list") alive at the end)"
  [ -z "${ZR_BENCH_KEEP:-}" ] || cp "$work/match-end.png" "$ZR_BENCH_KEEP"
fi
