#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs with. Safe to run again; needs root (or sudo).
# --fuzz adds clang 14 and its libFuzzer runtime for scripts/fuzz.sh (the suite does not need them).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev librecast-dev nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev
  libcpp-httplib-dev libssl-dev zlib1g-dev libglm-dev libstb-dev
  libsdl2-dev libgl-dev libgl1-mesa-dri libimgui-dev libthai-dev fonts-dejavu-core fonts-wqy-microhei fonts-tlwg-loma-ttf xvfb xauth
  # The web build (Emscripten, its JS optimiser's acorn, and what builds SQLite's amalgamation and
  # unpacks Debian's source packages) and its browser tests.
  emscripten node-acorn tcl dpkg-dev ccache chromium python3-websocket
  librsvg2-bin   # rsvg-convert: the README's picture of the balance report (scripts/pictures.sh)
)
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang-14 libclang-rt-14-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
