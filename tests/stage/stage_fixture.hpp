#pragma once
// A small stage for the stage-element tests: the stage elements installed,
// with minimal stand-ins for the player, floors, markers and hurt tokens that
// other folders own (each a plain type under its real number).
#include <algorithm>
#include <string>
#include <vector>

#include "enemies/enemy_kinds.hpp"
#include "player/hits_objects.hpp"
#include "stage/objects.hpp"
#include "stage/stage_elements.hpp"
#include "support/test_world.hpp"

namespace veldra::test {

// The hurt tokens stand in under core play's numbers.
inline constexpr int kStandInHurts = obj::HURTS;
inline constexpr int kStandInHurtBig = obj::HURTBIG;

struct StageFixture {
  TestWorld tw;
  World* w = nullptr;

  // Sprites the tests rely on; more can be added before start().
  StageFixture() {
    tw.sprite("warrior", 16, 32);
    tw.sprite("floor", 640, 16);
    tw.sprite("marker", 4, 16);
    tw.type(stage::PLAYERDUMMY, "PLAYERDUMMY").sprite("warrior");
    tw.type(stage::MAINFLOOR, "MAINFLOOR").sprite("floor");
    tw.type(stage::MAINFLOORSOLID, "MAINFLOORSOLID").sprite("floor").solid();
    for (auto [n, name] : {std::pair{stage::TURNLEFTMARK, "TURNLEFTMARK"}, {stage::TURNRIGHTMARK, "TURNRIGHTMARK"},
                           {stage::SMASHSTOPMARK, "SMASHSTOPMARK"}, {stage::UNDERSPIKEFLOOR, "UNDERSPIKEFLOOR"},
                           {stage::SHATTERFLOOR, "SHATTERFLOOR"}, {stage::EMERALDSPIKEFLOOR, "EMERALDSPIKEFLOOR"},
                           {stage::BUBBLESPIKEFLOOR, "BUBBLESPIKEFLOOR"}, {stage::ACIDFLOOR, "ACIDFLOOR"}})
      tw.type(n, name).sprite(n == stage::TURNLEFTMARK || n == stage::TURNRIGHTMARK || n == stage::SMASHSTOPMARK ? "marker" : "floor");
    tw.type(kStandInHurts, "HURTS");
    tw.type(kStandInHurtBig, "HURTBIG");
    install_enemy_kinds(tw.assets);
    install_stage_elements(tw.assets);
  }

  World& start(double width = 2000, double height = 1000, uint64_t seed = 7) {
    w = &tw.start(width, height, seed);
    return *w;
  }
  void run(int frames) { tw.run(frames); }

  // Sound requests of the last frame, as "op:name" texts.
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (const SoundRequest& r : w->sound.this_frame()) {
      const char* op = r.op == SoundOp::Play ? "play" : r.op == SoundOp::Loop ? "loop" : r.op == SoundOp::Stop ? "stop" : "stopall";
      out.push_back(r.name.empty() ? std::string(op) : std::string(op) + ":" + r.name);
    }
    return out;
  }
  bool heard(const std::string& request) const {
    auto s = sounds();
    return std::find(s.begin(), s.end(), request) != s.end();
  }
};

}  // namespace veldra::test
