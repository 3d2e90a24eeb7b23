#!/usr/bin/env bash
# Builds the web game (both stores' pages) under the web preset, incrementally: Emscripten's
# objects go through ccache when it is there, and the libraries built from Debian's sources stay
# in their cache folder (scripts/web-deps.sh). Prints where the pages are.
set -euo pipefail
cd "$(dirname "$0")/.."

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f build/web/CMakeCache.txt ]; then
  cmake --preset web "${launcher[@]}" >/dev/null
fi
cmake --build --preset web -j "${ZR_JOBS:-$(nproc)}"
echo "build-web: pages in build/web/site/yandexweb and build/web/site/gamepush"
