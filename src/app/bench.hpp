#pragma once
#include <string>

#include "app/options.hpp"
#include "platform/backend.hpp"

namespace veldra {

// --bench: runs a scene (or, with --stress N, a generated scene of
// about N instances) headless and prints steps per second, instances and peak memory.
int run_bench(const Options& options, const std::string& assets_dir);

// --bench-draw: the same scenes stepped headless, each step drawn and shown
// through the window's renderer; prints the milliseconds a frame costs.
int run_draw_bench(const Options& options, const std::string& assets_dir, BackendFactory windowed);

}  // namespace veldra
