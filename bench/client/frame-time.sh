#!/usr/bin/env bash
# Whole-run frame time of the release desktop client under Xvfb with Mesa's software OpenGL
# (llvmpipe), frames drawn as fast as they go (no vsync, no timer), waiting for the drawing to
# finish each frame so its share is measured, not queued. Prints the median and 99th percentile
# of whole frames and of drawing, and drawing's share.
#   bench/client/frame-time.sh [match|map] [WIDTHxHEIGHT]
# match (the default): a free-for-all on the Harbour started from the main menu
#   (bench/client/match.json), measured over ten seconds of play: walking, turning, firing.
# map: the Harbour seen from a spawn point, 600 frames.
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
  match) run=(--script bench/client/match.json) ;;
  map) run=(--map Map_Harbour --frames 600) ;;
  *) echo "usage: $0 [match|map] [WIDTHxHEIGHT]" >&2; exit 2 ;;
esac
SDL_AUDIODRIVER=dummy "${display[@]}" build/release/apps/zrgame/zrgame "${run[@]}" --width "${size%x*}" \
  --height "${size#*x}" --unpaced --frame-stats --data-dir "$work" 2>/dev/null | grep '^zrgame: frames'
