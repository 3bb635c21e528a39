#pragma once
// Scene files: Tiled JSON maps (.tmj).
#include <optional>
#include <string>

#include "engine/scene.hpp"

namespace veldra {

// Reads one scene file; nullopt with a message naming the file (and the
// object) when it is unreadable or holds a bad value.
std::optional<SceneDef> load_scene_file(const std::string& path, std::string& error);

}  // namespace veldra
