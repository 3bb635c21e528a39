// Fuzzes scenes that place the game's own objects: any bytes the scene loader
// takes, read with every subsystem installed and the shipped assets loaded,
// give a scene the game enters and plays for a while without fault, wherever
// and however large the objects are. A scene named like a shipped one stands
// in for it, start code and all, as a player's scene file does. The player
// presses what the scene's own bytes spell, one byte a frame, so the objects
// meet a player that runs, jumps and strikes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "app/subsystems.hpp"
#include "assets/load_assets.hpp"
#include "assets/scene_file.hpp"
#include "engine/world.hpp"
#include "platform/save_files.hpp"

namespace {

using namespace veldra;

constexpr int kFrames = 30;

struct ScratchFolder {
  std::filesystem::path path;
  explicit ScratchFolder(std::filesystem::path p) : path(std::move(p)) { std::filesystem::create_directories(path); }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// The game's assets; each input starts from the shipped scene library.
Assets& game_assets() {
  static std::unique_ptr<Assets> assets = [] {
    auto a = std::make_unique<Assets>();
    install_all(*a);
    a->types.finalize();
    std::vector<std::string> problems;
    load_assets(*a, VELDRA_SOURCE_ASSETS, problems);
    // Whatever a scene saves goes to a scratch folder, never the player's,
    // removed when the run ends.
    static const ScratchFolder saves(std::filesystem::temp_directory_path() /
                                     ("veldra_fuzz_saves_" + std::to_string(::getpid())));
    set_save_folder(saves.path.string());
    return a;
  }();
  return *assets;
}

// The controller held in frame `frame`: the bits of one byte of the input.
Input held_in(const uint8_t* data, size_t size, int frame) {
  Input in;
  PadState& pad = in.pad[0];
  pad.connected = true;
  if (size == 0) return in;
  const uint8_t b = data[(static_cast<size_t>(frame) * 7) % size];
  pad.up = b & 1, pad.down = b & 2, pad.left = b & 4, pad.right = b & 8;
  pad.button[1] = b & 16, pad.button[2] = b & 32, pad.button[3] = b & 64;
  pad.stick_click = b & 128;  // pause: never in plain ASCII text
  return in;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Assets& assets = game_assets();
  static const SceneLibrary shipped = assets.scenes;
  assets.scenes = shipped;
  std::string error;
  auto def = parse_scene_text(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.tmj", &assets, error);
  if (!def) {
    if (std::getenv("VELDRA_FUZZ_VERBOSE")) std::fprintf(stderr, "refused: %s\n", error.c_str());
    return 0;
  }
  const std::string name = def->name;
  assets.scenes.add(std::move(*def));
  World world(assets);
  if (!world.start_scene(name)) __builtin_trap();
  for (int i = 0; i < kFrames; ++i) {
    Input next = held_in(data, size, i);
    next.derive_edges(world.input);
    world.input = next;
    world.step();
  }
  if (std::getenv("VELDRA_FUZZ_VERBOSE"))
    std::fprintf(stderr, "played %d frames; %zu instances\n", kFrames, world.instances().size());
  return 0;
}
