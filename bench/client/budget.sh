#!/usr/bin/env bash
# The phone's budget on every map: a free-for-all with nine bots started from the main menu and
# played for 60 s (walking, turning, firing) in the release client under Xvfb with software
# OpenGL, printing the busiest frame's draw calls and triangles and the textures held, and the
# frame times. The budget: 150 draw calls, 150,000 triangles, 64 MB of textures.
#   bench/client/budget.sh [WIDTHxHEIGHT]
set -euo pipefail
cd "$(dirname "$0")/../.."
size=${1:-640x360}
cmake --preset release >/dev/null
cmake --build --preset release --target zrgame >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
display=(xvfb-run -a -s "-screen 0 ${size}x24")
command -v xvfb-run >/dev/null || display=(env SDL_VIDEODRIVER=offscreen)
root=$(pwd)
for map in 0 1 2 3; do
  sed "s/Map1_FFA/Map${map}_FFA/" bench/client/budget.json >"$work/budget-$map.json"
  echo "map $map: $(cd "$work" && SDL_AUDIODRIVER=dummy "${display[@]}" "$root/build/release/apps/zrgame/zrgame" \
    --script "$work/budget-$map.json" --width "${size%x*}" --height "${size#*x}" --unpaced --frame-stats \
    --data-dir "$work/profile-$map" 2>/dev/null | grep '^zrgame: \(frames\|draw calls\)' | sed 's/^zrgame: //' | paste -sd ';')"
done
