// Fuzzes the scene loader: any bytes must either be refused with a message
// naming the file (in quotes) or give a scene whose values are in range,
// which a world then enters and plays for a few frames without fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/scene_file.hpp"
#include "engine/world.hpp"

namespace {

using namespace veldra;

void wander(Ctx& c) { c.self.set_hspeed(c.w.rng.range(-3, 3)); }
void fall(Ctx& c) { c.self.gravity = 0.5; }
void land(Ctx& c) { c.self.set_vspeed(0); }

// A small game with the names a scene may refer to: a sprite with an
// origin, a solid, a child type and a type known only by its mask.
Assets& fuzz_assets() {
  static std::unique_ptr<Assets> assets = [] {
    auto a = std::make_unique<Assets>();
    SpriteInfo body;
    body.name = "fuzzBody";
    body.width = 16;
    body.height = 32;
    body.xorigin = 8;
    body.yorigin = 32;
    body.bbox_right = 15;
    body.bbox_bottom = 31;
    body.frames = 3;
    a->sprites.add(body);
    SpriteInfo block;
    block.name = "fuzzBlock";
    a->sprites.add(block);
    a->types.define(20980, "WALKER").sprite("fuzzBody").on(Ev::Create, fall).on(Ev::Step, wander).collide(20981, land);
    a->types.define(20981, "WALL").sprite("fuzzBlock").solid();
    a->types.define(20982, "CHILD").parent(20980);
    a->types.define(20983, "MASKED").mask("fuzzBlock");
    a->types.finalize();
    return a;
  }();
  return *assets;
}

// Every refusal names the file and is the loader's own message, not the JSON library's.
bool sound_refusal(const std::string& error) {
  return error.rfind("\"fuzz.tmj\"", 0) == 0 && error.rfind("\"fuzz.tmj\": [json.exception", 0) != 0;
}

bool in_range(double v, double limit) { return std::isfinite(v) && std::fabs(v) <= limit; }

void check(const SceneDef& def) {
  if (def.name.empty()) __builtin_trap();
  if (!(def.width >= 1 && def.width <= kMaxSceneSide && def.height >= 1 && def.height <= kMaxSceneSide)) __builtin_trap();
  if (def.instances.size() > kMaxSceneObjects) __builtin_trap();
  for (const PlacedInstance& p : def.instances) {
    if (p.type.empty()) __builtin_trap();
    if (!in_range(p.x, 1e12) || !in_range(p.y, 1e12)) __builtin_trap();
    if (!in_range(p.xscale, 1e12) || !in_range(p.yscale, 1e12) || p.xscale == 0 || p.yscale == 0) __builtin_trap();
    if (!(p.alpha >= 0 && p.alpha <= 1)) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool verbose = std::getenv("VELDRA_FUZZ_VERBOSE") != nullptr;
  Assets& assets = fuzz_assets();

  // Without assets first: the loader must stand on its own.
  std::string error;
  if (!parse_scene_text(text, "fuzz.tmj", nullptr, error) && !sound_refusal(error)) __builtin_trap();

  error.clear();
  std::vector<std::string> warnings;
  auto def = parse_scene_text(text, "fuzz.tmj", &assets, error, &warnings);
  if (!def) {
    if (!sound_refusal(error)) __builtin_trap();
    if (verbose) std::fprintf(stderr, "refused: %s\n", error.c_str());
    return 0;
  }
  check(*def);
  def->name = "FUZZSCENE";  // one scene, replaced by each input
  assets.scenes.add(std::move(*def));
  World world(assets);
  if (!world.start_scene("FUZZSCENE")) __builtin_trap();
  for (int i = 0; i < 3; ++i) world.step();
  return 0;
}
