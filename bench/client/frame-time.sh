#!/usr/bin/env bash
# Whole-run frame time of the release desktop client under Xvfb with Mesa's software OpenGL
# (llvmpipe): the larger map seen from a spawn point, frames drawn as fast as they go (no vsync,
# no timer), waiting for the drawing to finish each frame so its share is measured, not queued.
# Prints the median and 99th percentile of whole frames and of drawing, and drawing's share.
# Usage: bench/client/frame-time.sh [frames] [map] [WIDTHxHEIGHT]
set -euo pipefail
cd "$(dirname "$0")/../.."
frames=${1:-600}
map=${2:-Map_Harbour}
size=${3:-1280x720}
cmake --preset release >/dev/null
cmake --build --preset release --target zrgame >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
display=(xvfb-run -a -s "-screen 0 ${size}x24")
command -v xvfb-run >/dev/null || { display=(env SDL_VIDEODRIVER=offscreen); echo "no xvfb-run: SDL offscreen"; }
SDL_AUDIODRIVER=dummy "${display[@]}" build/release/apps/zrgame/zrgame --map "$map" --width "${size%x*}" \
  --height "${size#*x}" --unpaced --frame-stats --frames "$frames" --data-dir "$work" 2>/dev/null | grep '^zrgame:'
