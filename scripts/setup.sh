#!/usr/bin/env bash
# Installs what building the game needs on Debian, then configures and builds
# the targets named (everything, the test suite too, when none is).
# Usage: scripts/setup.sh [build-dir [target ...]]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
packages=(cmake ninja-build g++ pkg-config libgtest-dev libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
          libsdl2-image-dev nlohmann-json3-dev fonts-dejavu-core)
"$here/scripts/install_packages.sh" "${packages[@]}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" ${CMAKE_ARGS:-}
ninja -C "$build" "${@:2}"
