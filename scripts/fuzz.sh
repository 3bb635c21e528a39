#!/usr/bin/env bash
# Builds the save-loader fuzz target with clang (installing it when missing) and
# runs it for a while on a scratch copy of the seed corpus.
# Usage: scripts/fuzz.sh [seconds]   (default 60)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-"$here/build-fuzz"}
seconds=${1:-60}
"$here/scripts/install_packages.sh" clang cmake ninja-build nlohmann-json3-dev
CXX=clang++ CXXFLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELDRA_FUZZ=ON \
  -DVELDRA_BUILD_GAME=OFF -DVELDRA_BUILD_TESTS=OFF
ninja -C "$build" save_loader_fuzz
corpus="$build/corpus"
mkdir -p "$corpus" && cp "$here"/fuzz/corpus/* "$corpus"/
cd "$build"
./save_loader_fuzz "$corpus" -dict="$here/fuzz/save.dict" -max_total_time="$seconds" -print_final_stats=1
