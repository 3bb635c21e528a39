#pragma once
// Scene files: Tiled JSON maps (.tmj). The map's size in tiles times the
// tile size is the scene size; every object of its object layers (group
// layers included, in file order) is a placed instance whose `type` (or
// `class`) is the object type name. The object's rectangle is the sprite's
// box: scale = rectangle size / sprite size, and the sprite's top-left sits
// at the rectangle's top-left (a point object has scale 1). Object
// properties: `blend` (colour), `alpha`, `xscale` / `yscale` (override; a
// negative one mirrors the sprite inside its rectangle), `speed` (px a step)
// and `direction` (degrees): motion set once the creation handler has run,
// so a placed weapon flies.
//
// Map properties:
//   name                       the scene's name (default: the file name)
//   view_KEY, view3_KEY        view 0 (or view n): follow (type name or number),
//                              x, y, w, h, port_x, port_y, port_w, port_h,
//                              hborder, vborder, hspeed, vspeed, visible;
//                              naming any turns the views on and shows that view
//   views_enabled              true / false, to say it explicitly
//   bg0_KEY ... bg7_KEY        background layers: image (sprite name), visible,
//                              foreground, tile_h, tile_v, x, y, hspeed, vspeed,
//                              xscale, yscale, blend, alpha
//   background_color           colour ("#rrggbb" / "#aarrggbb" or a blue-green-red number)
//   draw_background_color      true / false
//   anything else              kept as text for the scene's start code
//                              (true / false become "1" / "0")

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
inline constexpr double kMaxPlacedSpeed = 1000;         // |speed| of a placed object, px a step
// The cells of the collision grid the objects' boxes cover together: a big
// box is filed in every cell it covers, so forty scene-sized floors in a few
// kilobytes of file once took gigabytes. Our stages use about a thousand.
inline constexpr double kMaxSceneGridCells = 4000000;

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
