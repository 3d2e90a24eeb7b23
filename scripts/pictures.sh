#!/usr/bin/env bash
# Makes the README's pictures (docs/images/zrgame-*.png) with the release desktop client under a
# virtual display (Xvfb, else SDL's offscreen driver) and Mesa's software OpenGL: start-up, the
# news and the main menu against a local zrserver, the options in Arabic, a free-for-all, its HUD
# and its results.
# The scripts are in scripts/pictures/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j 4 --target zrgame zrserver >/dev/null
work=$(mktemp -d)
trap 'kill "${server_pid:-}" 2>/dev/null || true; rm -rf "$work" docs/images/*.png.json' EXIT
server=build/release/apps/zrserver/zrserver
"$server" init-sample --data "$work/server" --assets assets >/dev/null
"$server" --data "$work/server" --port 0 >"$work/server.out" 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 50); do grep -q "listening on" "$work/server.out" 2>/dev/null && break; sleep 0.1; done
address=$(sed -n "s/^listening on //p" "$work/server.out" | head -1)
# The sample configuration names the default port; point it at this server.
sed -i "s/127.0.0.1:8787/$address/g" "$work"/server/config/*.json
url="http://$address/"
display=(xvfb-run -a -s "-screen 0 1280x720x24")
command -v xvfb-run >/dev/null || display=(env SDL_VIDEODRIVER=offscreen)
client() {
  (cd docs/images && SDL_AUDIODRIVER=dummy "${display[@]}" "$OLDPWD/build/release/apps/zrgame/zrgame" \
    --data-dir "$work/profile-$1" --config-root "$url" "${@:2}" 2>"$work/$1.log" | grep '^zrgame: screenshot')
}
client startup --screenshot zrgame-startup.png --at 0.25 --quit-at 0.3
client menu --script "$PWD/scripts/pictures/menu.json"
client match --script "$PWD/scripts/pictures/match.json" || { tail -5 "$work/match.log"; exit 1; }
# A short free-for-all on the warehouse (the player stands still): the countdown, the HUD after a
# death (the feed, the standing, the respawn countdown), the results.
client hud --goal 4 --script "$PWD/scripts/pictures/hud.json" || { tail -5 "$work/hud.log"; exit 1; }
# The balance report's picture: the whole grid (a few minutes on all cores), its charts and table
# drawn from report.svg.
cmake --build --preset release -j 4 --target zrsim >/dev/null
build/release/apps/zrsim/zrsim --balance "$work/balance" >/dev/null 2>"$work/balance.log" ||
  { tail -3 "$work/balance.log"; echo "pictures: the balance report misses a target (see above)"; }
rsvg-convert --background-color=white "$work/balance/report.svg" -o docs/images/balance-report.png
echo "pictures: docs/images/balance-report.png ($(tail -1 "$work/balance.log" | sed 's/^balance: //'))"
