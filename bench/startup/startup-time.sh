#!/usr/bin/env bash
# Whole-run timing of start-up (launch to "MainMenu") of the release zrsim, against zrserver on
# loopback and against a closed port. Usage: bench/startup/startup-time.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10}
cmake --preset release >/dev/null
cmake --build --preset release --target zrsim zrserver >/dev/null
sim=build/release/apps/zrsim/zrsim
server=build/release/apps/zrserver/zrserver
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

"$server" init-sample --data "$work/server" --assets assets >/dev/null
"$server" --data "$work/server" --port 0 >"$work/out" 2>/dev/null &
pid=$!
for _ in $(seq 50); do grep -q listening "$work/out" 2>/dev/null && break; sleep 0.1; done
port=$(sed -n 's/.*:\([0-9]*\)$/\1/p' "$work/out" | head -1)
sed -i "s/127.0.0.1:8787/127.0.0.1:$port/g" "$work/server/config/"*.json

measure() {  # label, config root
  local times=()
  for i in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$sim" --data-dir "$work/profile-$1" --config-root "$2" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v label="$1" '{a[NR]=$1} END {printf "%-10s median %d ms  max %d ms  (%d runs)\n", label, a[int((NR+1)/2)], a[NR], NR}'
}

measure server "http://127.0.0.1:$port/"
kill "$pid"; wait "$pid" 2>/dev/null || true
measure no-server "http://127.0.0.1:$port/"
