#!/usr/bin/env bash
# Installs what is needed, builds the release build and runs the game headless through start-up to
# the main menu. Extra arguments go to zrsim.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target zrsim
exec build/release/apps/zrsim/zrsim "$@"
