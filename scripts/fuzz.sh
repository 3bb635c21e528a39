#!/usr/bin/env bash
# Builds the fuzz targets with clang (installing it when missing) and runs each
# for a while on a scratch copy of its seed corpus.
# Usage: scripts/fuzz.sh [seconds per target] [target ...]
#        (default 60 seconds; targets: save_loader scene_loader game_scene input_script settings)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-"$here/build-fuzz"}
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_loader scene_loader game_scene input_script settings)
# libFuzzer comes with clang's runtime libraries, only recommended by clang.
"$here/scripts/install_packages.sh" clang libclang-rt-dev cmake ninja-build nlohmann-json3-dev
# Undefined behaviour stops the run like a crash instead of scrolling past.
# The flags are given on each run so an older build folder takes them too.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all" \
  -DVELDRA_FUZZ=ON -DVELDRA_BUILD_GAME=OFF -DVELDRA_BUILD_TESTS=OFF
ninja -C "$build" -j4 "${targets[@]/%/_fuzz}"
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus" "$build/found/$t" && cp "$here/fuzz/corpus/$t"/* "$corpus"/
  words=$t
  case $t in  # the scene targets also start from the shipped scenes and share one dictionary
    scene_loader | game_scene) cp "$here"/assets/scenes/*.tmj "$corpus"/ && words=scene_loader ;;
  esac
  dict=()
  [ -f "$here/fuzz/$words.dict" ] && dict=(-dict="$here/fuzz/$words.dict")
  echo "== $t: $seconds s"
  # A slow input (a hang) or a big allocation fails the run like a crash.
  (cd "$build" && "./${t}_fuzz" "$corpus" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -malloc_limit_mb=1024 -artifact_prefix="$build/found/$t/" -print_final_stats=1)
done
