#pragma once
#include "platform/backend.hpp"

namespace veldra {

// The whole program: command line, game, and the headless, bench or windowed run.
// `windowed` is null in the build without a display.
int run_main(int argc, char** argv, BackendFactory windowed);

}  // namespace veldra
