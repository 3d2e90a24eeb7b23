#!/usr/bin/env bash
# Installs what is needed, builds under the dev preset (Debug, AddressSanitizer, UBSan) and runs
# every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
