#pragma once
// The game's own types in a small range: a 640 x 480 scene with view 0 over
// all of it, floors and markers made in code, and weapons thrown by number.
#include <string>

#include "../support/shipped_assets.hpp"
#include "stage/floor_objects.hpp"
#include "weapons/objects.hpp"

namespace veldra::test {

struct ThrownRange {
  static constexpr double kWidth = 640, kHeight = 480;
  Assets& assets = shipped_assets();
  World w{assets, 1};

  explicit ThrownRange(bool view1 = false) {
    const std::string name = view1 ? "THROWNRANGETWOVIEWS" : "THROWNRANGE";
    if (!assets.scenes.find(name)) {
      SceneDef s;
      s.name = name;
      s.width = kWidth;
      s.height = kHeight;
      s.views_enabled = true;
      s.views[0] = View{.visible = true, .x = 0, .y = 0, .w = kWidth, .h = kHeight};
      // View 1, when shown, covers the scene's left half.
      s.views[1] = View{.visible = view1, .x = 0, .y = 0, .w = kWidth / 2, .h = kHeight};
      assets.scenes.add(std::move(s));
    }
    w.start_scene(name);
  }
  // A floor or marker whose top-left corner is at (x, y), w x h px.
  Instance& block(int type, double x, double y, double width, double height) {
    Instance& b = *w.create(type, x, y);
    const Box box = w.box_of(b);
    b.image_xscale = width / (box.right - box.left);
    b.image_yscale = height / (box.bottom - box.top);
    const Box scaled = w.box_of(b);
    b.x += x - scaled.left;
    b.y += y - scaled.top;
    w.sync(b);
    return b;
  }
  Instance& thrown(int type, double x, double y, double direction, double speed = 30) {
    return *w.create_moving(type, x, y, speed, direction);
  }
  // Moves an instance so the bottom of its box is at `bottom`.
  void stand(Instance& i, double bottom) {
    i.y += bottom - w.box_of(i).bottom;
    w.sync(i);
  }
  void run(int steps) {
    for (int s = 0; s < steps; ++s) w.step();
  }
  bool heard(const std::string& sound) const {
    for (const SoundRequest& r : w.sound.this_frame())
      if (r.op == SoundOp::Play && r.name == sound) return true;
    return false;
  }
};

}  // namespace veldra::test
