#pragma once
// Scene files: Tiled JSON maps (.tmj). The map's size in tiles times the
// tile size is the scene size; every object of its object layers is a placed
// instance whose `type` (or `class`) is the object type name; the object's
// rectangle is the sprite's box (scale = rectangle size / sprite size) with
// the sprite's top-left at the rectangle's top-left. Map properties set the
// views, background layers and colour; the others are start-code parameters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene.hpp"

namespace veldra {

struct Assets;

// Limits that keep a hostile file from exhausting memory.
inline constexpr double kMaxSceneSide = 100000;        // px
inline constexpr size_t kMaxSceneObjects = 100000;
inline constexpr double kMaxSceneCoordinate = 1000000;  // |x|, |y|, width, height of an object

// Reads one scene file; nullopt with a message naming the file (and the
// object) when it is unreadable or holds a bad value. Without assets every
// object has scale 1 and the views follow nothing; with them, sizes come
// from the types' sprites and `view_follow` names a type. Things that do not
// stop the scene (an unknown followed type) go to `warnings`.
std::optional<SceneDef> load_scene_file(const std::string& path, std::string& error);
std::optional<SceneDef> load_scene_file(const std::string& path, const Assets& assets, std::string& error,
                                        std::vector<std::string>* warnings = nullptr);

// The same from text already read; `file_name` names it in messages and
// gives the scene its name.
std::optional<SceneDef> parse_scene_text(std::string_view text, const std::string& file_name, const Assets* assets,
                                         std::string& error, std::vector<std::string>* warnings = nullptr);

}  // namespace veldra
