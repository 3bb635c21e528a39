#pragma once
// The weapons without a thrower in a range of the game's own types: the
// thrown weapons' range, or a larger scene with view 0 over all of it (or
// following the player body), so a weapon stays in view while it is watched.
#include <string>

#include "player/objects.hpp"
#include "thrown_fixture.hpp"

namespace veldra::test {

struct LooseRange : ThrownRange {
  // A scene of width x height; view 0 covers it all, or, with `follow`, is
  // 640 x 480 and follows the player body.
  LooseRange(double width, double height, bool follow = false) {
    const std::string name = "LOOSERANGE" + std::to_string(static_cast<int>(width)) + "X" +
                             std::to_string(static_cast<int>(height)) + (follow ? "F" : "");
    if (!assets.scenes.find(name)) {
      SceneDef s;
      s.name = name;
      s.width = width;
      s.height = height;
      s.views_enabled = true;
      s.views[0] = follow ? View{.visible = true, .x = 0, .y = 0, .w = 640, .h = 480, .follow = obj::PLAYERDUMMY}
                          : View{.visible = true, .x = 0, .y = 0, .w = width, .h = height};
      assets.scenes.add(std::move(s));
    }
    w.start_scene(name);
  }
  LooseRange() : LooseRange(4000, 2000) {}

  Instance& player(double x, double y) { return *w.create(obj::PLAYERDUMMY, x, y); }
  // Holds joystick 1's button 2, or lets it go.
  void hold_joystick_button_two(bool held) {
    w.input.joy.exists = true;
    w.input.joy.button[2] = held;
  }
  int sounds(const std::string& sound) const {
    int n = 0;
    for (const SoundRequest& r : w.sound.this_frame()) n += r.op == SoundOp::Play && r.name == sound;
    return n;
  }
};

}  // namespace veldra::test
