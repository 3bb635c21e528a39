#pragma once
#include <string>

#include "app/options.hpp"

namespace veldra {

// --bench: runs a scene (or, with --stress N, a generated scene of
// about N instances) headless and prints steps per second, instances and peak memory.
int run_bench(const Options& options, const std::string& assets_dir);

}  // namespace veldra
