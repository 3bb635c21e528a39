// Fuzzes the save loader: any bytes must either be refused with a message or
// give a snapshot that swaps into a world and plays a frame without fault.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world_snapshot.hpp"

namespace {

using namespace veldra;

void wander(Ctx& c) { c.self.x += c.w.rng.range(-1, 1); }

// A small game with the names a save may refer to.
Assets& fuzz_assets() {
  static std::unique_ptr<Assets> assets = [] {
    auto a = std::make_unique<Assets>();
    SpriteInfo body;
    body.name = "fuzzBody";
    body.frames = 3;
    a->sprites.add(body);
    a->types.define(20970, "FUZZBASE").sprite("fuzzBody").on(Ev::Step, wander);
    a->types.define(20971, "FUZZCHILD").parent(20970).solid();
    a->types.define(20972, "FUZZMASKED").mask("fuzzMask");
    a->types.finalize();
    a->timelines.define(1, "FUZZTIMELINE");
    a->timelines.add_moment(1, 2, wander);
    a->paths.add(PathDef{"FUZZPATH", {{0, 0, 100}, {50, 50, 100}}, false});
    SceneDef scene;
    scene.name = "FUZZSCENE";
    a->scenes.add(scene);
    return a;
  }();
  return *assets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Assets& assets = fuzz_assets();
  std::string error;
  auto snapshot = WorldSnapshot::from_text(std::string_view(reinterpret_cast<const char*>(data), size), assets, error);
  if (!snapshot) {
    if (error.empty()) __builtin_trap();  // every refusal says why
    if (std::getenv("VELDRA_FUZZ_VERBOSE")) std::fprintf(stderr, "refused: %s\n", error.c_str());
    return 0;
  }
  World world(assets);
  world.start_scene("FUZZSCENE");
  snapshot->apply(world);
  world.step();
  // What was loaded saves again and reads back.
  std::string text;
  if (save_world_text(world, text, error) && !WorldSnapshot::from_text(text, assets, error)) __builtin_trap();
  return 0;
}
