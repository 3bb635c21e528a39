#pragma once
// Loads every asset folder into the game's assets: sprite metadata from the
// art recipes, scenes and their order, timeline times and paths.
#include <string>
#include <vector>

#include "engine/world.hpp"

namespace veldra {

class SpriteKit;

// Problems are collected as messages naming the file; the game still runs
// with what loaded. Call it after the types are installed (scene objects
// take their scale from their type's sprite). With `kit`, the loaded sprite
// kit is kept there for the renderer.
void load_assets(Assets& assets, const std::string& assets_dir, std::vector<std::string>& problems);
void load_assets(Assets& assets, const std::string& assets_dir, std::vector<std::string>& problems, SpriteKit* kit);

// The pieces, for tests and tools.
std::vector<std::string> read_scene_order(const std::string& text);
void load_timeline_times(TimelineTable& timelines, const std::string& text, const std::string& source,
                         std::vector<std::string>& problems);
void load_paths(PathTable& paths, const std::string& json_text, const std::string& source, std::vector<std::string>& problems);

}  // namespace veldra
