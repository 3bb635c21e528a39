#pragma once
// Small worlds for tests: define sprites and types, then start a scene built in code.
#include <memory>
#include <string>

#include "engine/world.hpp"

namespace veldra::test {

struct TestWorld {
  Assets assets;
  std::unique_ptr<World> world;

  // A sprite w x h with its origin at (ox, oy) and a full collision box.
  SpriteId sprite(const std::string& name, int w, int h, double ox = 0, double oy = 0, int frames = 1) {
    SpriteInfo s;
    s.name = name;
    s.width = w;
    s.height = h;
    s.xorigin = ox;
    s.yorigin = oy;
    s.bbox_right = w - 1;
    s.bbox_bottom = h - 1;
    s.frames = frames;
    return assets.sprites.add(s);
  }
  TypeBuilder type(int number, const std::string& name) { return assets.types.define(number, name); }

  // Finalises the types, makes the world and enters a scene of the given size.
  World& start(double width = 640, double height = 480, uint64_t seed = 1) {
    SceneDef s;
    s.name = "TESTSCENE";
    s.width = width;
    s.height = height;
    return start(std::move(s), seed);
  }
  World& start(SceneDef scene, uint64_t seed = 1) {
    if (!assets.types.finalized()) assets.types.finalize();
    std::string name = scene.name;
    assets.scenes.add(std::move(scene));
    world = std::make_unique<World>(assets, seed);
    world->input.pad[0].connected = true;
    world->start_scene(name);
    return *world;
  }
  World& w() { return *world; }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world->step();
  }
};

// A placed instance for scenes built in code.
inline PlacedInstance placed(const std::string& type, double x, double y, double xscale = 1, double yscale = 1) {
  PlacedInstance p;
  p.type = type;
  p.x = x;
  p.y = y;
  p.xscale = xscale;
  p.yscale = yscale;
  p.source = "test scene";
  return p;
}

}  // namespace veldra::test
