#pragma once
#include "assets/sprite_kit.hpp"
#include "platform/backend.hpp"

namespace veldra {

// The whole program: command line, game, and the headless, bench or windowed run.
// `windowed` and `decode_png` are null in the build without a display.
int run_main(int argc, char** argv, BackendFactory windowed, const PngDecoder& decode_png = {});

}  // namespace veldra
