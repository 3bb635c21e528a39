#pragma once
// Loads every asset folder into the game's assets: sprite metadata from the
// art recipes, scenes and their order, timeline times and paths.
#include <string>
#include <vector>

#include "engine/world.hpp"

namespace veldra {

// Problems are collected as messages naming the file; the game still runs
// with what loaded.
void load_assets(Assets& assets, const std::string& assets_dir, std::vector<std::string>& problems);

}  // namespace veldra
