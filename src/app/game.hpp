#pragma once
// The game: its assets with every subsystem installed, and the running world.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "assets/sprite_kit.hpp"
#include "engine/world.hpp"

namespace veldra {

struct Game {
  Assets assets;
  SpriteKit kit;  // the one the sprite table came from; the window draws from it
  std::unique_ptr<World> world;
  std::string assets_dir;
  std::string data_dir;  // saves and settings
  std::vector<std::string> problems;  // asset problems found while loading
};

// The assets folder: $VELDRA_ASSETS, else "assets" beside the executable, else the source tree's.
std::string find_assets_dir(const char* argv0);

// Installs every subsystem, loads the assets and builds the world; the
// scene is not entered yet. nullptr with `error` on a fault that stops the
// game. With `decode_png` the kit decodes the PNG overrides.
std::unique_ptr<Game> make_game(const Options& options, const std::string& assets_dir, std::string& error,
                                void (*extra_install)(Assets&) = nullptr, const PngDecoder& decode_png = {});

// The scene a run starts in: --scene-file, --scene, else PRESENTS, else the first in order.
// `before_scene_start` runs once its instances and start code are made, before its scene-start handlers.
bool enter_start_scene(Game& game, const Options& options, std::string& error,
                       const std::function<void(World&)>& before_scene_start = {});

}  // namespace veldra
