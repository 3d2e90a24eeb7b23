#!/usr/bin/env bash
# Installs what is needed, builds the release build, starts the backend server (zrserver) with
# sample data on 127.0.0.1:8787 and runs the game headless against it: start-up, configuration and
# news from the server, the main menu. Extra arguments go to zrsim (try --profile).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target zrsim zrserver

run_dir=${ZR_RUN_DIR:-build/run}
port=${ZR_SERVER_PORT:-8787}
server=build/release/apps/zrserver/zrserver
mkdir -p "$run_dir"
"$server" init-sample --data "$run_dir/server" --assets assets >/dev/null
"$server" --data "$run_dir/server" --port "$port" >"$run_dir/server.out" 2>"$run_dir/server.log" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  grep -q "listening on" "$run_dir/server.out" 2>/dev/null && break
  kill -0 "$server_pid" 2>/dev/null || { echo "run: zrserver did not start (see $run_dir/server.log)"; exit 1; }
  sleep 0.1
done
echo "run: zrserver $(head -1 "$run_dir/server.out")"

build/release/apps/zrsim/zrsim --data-dir "$run_dir/profile" --config-root "http://127.0.0.1:$port/" --linger 2 "$@"
