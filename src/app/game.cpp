/*
 * Brings a game from command-line options to the point where its first step can run. The assets
 * folder is found first, then the subsystems, assets and world are built, and last a start scene
 * is chosen and entered. Building and entering are separate calls, so a caller can add scenes or
 * set globals between them.
 */
#include "app/game.hpp"

#include <filesystem>

#include "app/subsystems.hpp"
#include "assets/load_assets.hpp"
#include "assets/scene_file.hpp"
#include "engine/quote_text.hpp"
#include "platform/data_folder.hpp"
#include "platform/save_files.hpp"

namespace veldra {

namespace fs = std::filesystem;

std::string find_assets_dir(const char* argv0) {
  if (const char* env = std::getenv("VELDRA_ASSETS"); env && *env) return env;
  std::error_code ec;
  if (argv0) {
    // Only a folder holding scenes/order.txt counts as the assets, so an unrelated folder of that
    // name is passed over.
    fs::path beside = fs::weakly_canonical(fs::path(argv0), ec).parent_path() / "assets";
    if (!ec && fs::is_regular_file(beside / "scenes" / "order.txt", ec)) return beside.string();
  }
  return VELDRA_SOURCE_ASSETS;
}

std::unique_ptr<Game> make_game(const Options& options, const std::string& assets_dir, std::string& error,
                                void (*extra_install)(Assets&), const PngDecoder& decode_png) {
  auto game = std::make_unique<Game>();
  game->assets_dir = assets_dir;
  game->data_dir = options.data_dir;
  try {
    install_all(game->assets);
    // Extra types go in before finalize, together with the built-in ones.
    if (extra_install) extra_install(game->assets);
    game->assets.types.finalize();
  } catch (const RegistryError& e) {
    error = e.what();
    return nullptr;
  }
  // The decoder is set before load_assets, which is handed the same kit.
  game->kit.set_png_decoder(decode_png);
  load_assets(game->assets, assets_dir, game->problems, &game->kit);
  game->world = std::make_unique<World>(game->assets, options.seed);
  set_save_folder(save_folder_in(data_folder(options)));
  return game;
}

bool enter_start_scene(Game& game, const Options& options, std::string& error,
                       const std::function<void(World&)>& before_scene_start) {
  World& w = *game.world;
  std::string name = options.scene;
  if (!options.scene_file.empty()) {
    std::string problem;
    auto def = load_scene_file(options.scene_file, game.assets, problem);
    if (!def) {
      error = problem;
      return false;
    }
    // The name is copied out before the definition is moved into the library.
    name = def->name;
    game.assets.scenes.add(std::move(*def));
  }
  if (name.empty()) {
    if (game.assets.scenes.find("PRESENTS"))
      name = "PRESENTS";
    else if (!game.assets.scenes.order().empty())
      name = game.assets.scenes.order().front();
  }
  if (name.empty() || !w.start_scene(name, before_scene_start)) {
    error = name.empty() ? "there is no scene to start in" : "there is no scene called " + quote_text(name);
    return false;
  }
  return true;
}

}  // namespace veldra
