#pragma once
// A small stage for the hit, death, display and checkpoint tests: the hit and
// display objects installed, and stand-ins for the player body (1667, its end
// step the warriors' death and fall checks), player two's body and a floor.
#include "app/subsystems.hpp"
#include <string>
#include <vector>

#include "player/checkpoint.hpp"
#include "player/combo.hpp"
#include "player/death.hpp"
#include "player/hits_and_display.hpp"
#include "player/objects.hpp"
#include "support/test_world.hpp"

namespace veldra::test {

inline constexpr int kStandInFloor = 20990;

inline void standin_body_create(Ctx& c) { c.g.healthpone = 100; }
inline void standin_body_alarm3(Ctx& c) { remove_combo_displays(c.w); }
inline void standin_body_lands(Ctx& c) {
  land_and_bank(c);
  c.self.set_vspeed(0);
  c.self.gravity = 0;
}

struct HitsWorld : TestWorld {
  HitsWorld() {
    sprite("body", 20, 40);
    sprite("floor", 64, 16);
    install_state(assets);  // the PRESENTS start code
    install_hits_and_display(assets);
    type(obj::PLAYERDUMMY, "PLAYERDUMMY")
        .sprite("body")
        .on(Ev::Create, standin_body_create)
        .on(Ev::EndStep, warrior_end_step_checks)
        .alarm(3, standin_body_alarm3)
        .collide(kStandInFloor, standin_body_lands);
    type(obj::PLAYERDUMMYTWO, "PLAYERDUMMYTWO").sprite("body");
    type(kStandInFloor, "STANDINFLOOR").sprite("floor");
  }

  // A stage scene with the body at (100, 100) and the lives controller after
  // it, so the fall guard's end step comes after the body's (a fall screams
  // before the death).
  SceneDef stage(const std::string& name = "TESTSTAGE", double width = 50000, double height = 8000) {
    SceneDef s;
    s.name = name;
    s.width = width;
    s.height = height;
    s.instances = {placed("PLAYERDUMMY", 100, 100), placed("HEALTHANDALL", 0, 0)};
    return s;
  }
  // Empty scenes that game over and the controllers go to.
  void add_exit_scenes(const std::vector<std::string>& names) {
    for (const auto& n : names) {
      SceneDef s;
      s.name = n;
      assets.scenes.add(s);
    }
  }

  Instance* body() {
    for (Instance* i : w().instances())
      if (i->type == obj::PLAYERDUMMY) return i;
    return nullptr;
  }
  int heard(const std::string& sound) const {
    int n = 0;
    for (const auto& r : world->sound.this_frame())
      if (r.op == SoundOp::Play && r.name == sound) ++n;
    return n;
  }
};

}  // namespace veldra::test
