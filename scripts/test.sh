#!/usr/bin/env bash
# Installs what is needed, builds under the dev preset (Debug, AddressSanitizer, UBSan) and the
# web preset's pages (for the browser tests; ZR_WEB=0 leaves them out, and their tests skip), and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)
cmake --preset dev
cmake --build --preset dev -j "$jobs"
if [ "${ZR_WEB:-1}" != 0 ]; then
  scripts/build-web.sh
fi
ctest --preset dev -j "$jobs"
