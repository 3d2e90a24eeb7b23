#!/usr/bin/env bash
# Installs what is needed, builds the release build, starts the backend server (zrserver) with
# sample data on 127.0.0.1:8787 (ZR_SERVER_PORT for another port) and runs the game against it:
# the desktop client (zrgame) in a window where a display exists, else headless (zrsim: start-up,
# configuration and news from the server, the main menu). ZR_HEADLESS=1 (or --headless) runs headless anyway. Extra arguments go
# to the app that runs (try --profile headless, --map Map_Warehouse in the window).
# --web builds the web game if needed and serves it with the backend from zrserver instead, and
# prints the address to open in a browser (--store gamepush for the GamePush page; --bind ADDRESS
# to let other devices, a phone on the same network, reach it: 127.0.0.1 otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
headless=${ZR_HEADLESS:-0}
web=0
store=yandexweb
bind=127.0.0.1
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --headless) headless=1 ;;
    --web) web=1 ;;
    --store) store=$2; shift ;;
    --bind) bind=$2; shift ;;
    *) args+=("$1") ;;
  esac
  shift
done
if [ "$web" = 1 ]; then
  case "$store" in yandexweb|gamepush) ;; *) echo "run: --store is yandexweb or gamepush"; exit 2 ;; esac
  scripts/build-web.sh
  cmake --build --preset release -j "$(nproc)" --target zrserver
  run_dir=${ZR_RUN_DIR:-build/run}
  port=${ZR_SERVER_PORT:-8787}
  host=$bind
  if [ "$bind" = 0.0.0.0 ] || [ "$bind" = "::" ]; then host=$(hostname -I 2>/dev/null | awk '{print $1}'); fi
  mkdir -p "$run_dir"
  build/release/apps/zrserver/zrserver init-sample --data "$run_dir/server" --assets assets \
    --web-host "http://${host:-127.0.0.1}:$port/" >/dev/null
  echo "run: open http://${host:-127.0.0.1}:$port/ in a browser (Ctrl+C stops the server)"
  exec build/release/apps/zrserver/zrserver --data "$run_dir/server" --port "$port" --bind "$bind" \
    --web "build/web/site/$store"
fi
if [ "$headless" != 1 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found: running headless (zrsim)"
  headless=1
fi
cmake --build --preset release -j "$(nproc)" --target zrsim zrserver zrgame

run_dir=${ZR_RUN_DIR:-build/run}
port=${ZR_SERVER_PORT:-8787}
server=build/release/apps/zrserver/zrserver
mkdir -p "$run_dir"
# The configuration names the server the game asks for its news: this one, on this port.
"$server" init-sample --data "$run_dir/server" --assets assets --web-host "http://127.0.0.1:$port/" >/dev/null
"$server" --data "$run_dir/server" --port "$port" >"$run_dir/server.out" 2>"$run_dir/server.log" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  grep -q "listening on" "$run_dir/server.out" 2>/dev/null && break
  kill -0 "$server_pid" 2>/dev/null || { echo "run: zrserver did not start (see $run_dir/server.log)"; exit 1; }
  sleep 0.1
done
echo "run: zrserver $(head -1 "$run_dir/server.out")"

if [ "$headless" = 1 ]; then
  echo "run: headless game (zrsim)"
  build/release/apps/zrsim/zrsim --data-dir "$run_dir/profile" --config-root "http://127.0.0.1:$port/" --linger 2 ${args[@]+"${args[@]}"}
else
  echo "run: desktop client (zrgame) on display ${DISPLAY:-$WAYLAND_DISPLAY}"
  build/release/apps/zrgame/zrgame --data-dir "$run_dir/profile" --config-root "http://127.0.0.1:$port/" ${args[@]+"${args[@]}"}
fi
