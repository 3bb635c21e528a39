#pragma once
// The story scenes as they ship, beside small scenes built for the tests:
// a room per controller, the rooms the scenes go on to that do not exist
// yet, and a title room holding the attract sequence's stancer.
#include <functional>
#include <string>
#include <vector>

#include "support/held_input.hpp"
#include "support/shipped_assets.hpp"
#include "support/test_world.hpp"

namespace veldra::test {

inline void add_scene(Assets& a, const std::string& name, std::vector<PlacedInstance> instances = {},
                      double width = 640, double height = 480) {
  SceneDef s;
  s.name = name;
  s.width = width;
  s.height = height;
  s.instances = std::move(instances);
  a.scenes.add(std::move(s));
}

inline Assets& story_assets() {
  static Assets a;
  static const bool ready = [] {
    install_and_load(a);
    for (const char* missing : {"RIVEROFDEATHONE", "INDUSTRIALLIGHTTWO", "DEATHROOM"})
      if (!a.scenes.find(missing)) add_scene(a, missing);
    // The title as it will hold the stancer.
    add_scene(a, "INTRO", {placed("INTROSTANCER", 0, 0)});
    return true;
  }();
  (void)ready;
  return a;
}

struct StoryRun {
  World w;
  explicit StoryRun(const std::string& scene, const std::function<void(GameState&)>& set = {},
                    uint64_t seed = 1)
      : w(story_assets(), seed) {
    if (set) set(w.g);
    w.input.pad[0].connected = true;
    EXPECT_TRUE(w.start_scene(scene)) << scene;
  }
  void step(const Hold& hold = {}) { step_holding(w, hold); }
  void run(int frames, const Hold& hold = {}) {
    for (int i = 0; i < frames; ++i) step(hold);
  }
  // Steps until the scene changes, at most `limit` frames; the frames taken.
  int run_until_scene_changes(int limit, const Hold& hold = {}) {
    const std::string at = w.scene();
    for (int i = 1; i <= limit; ++i) {
      step(hold);
      if (w.scene() != at) return i;
    }
    return -1;
  }
  int count(const char* type) { return w.count(w.types().number_of(type)); }
  Instance* first(const char* type) { return w.first(w.types().number_of(type)); }
  bool heard(SoundOp op, const std::string& name) const {
    for (const SoundRequest& r : w.sound.this_frame())
      if (r.op == op && r.name == name) return true;
    return false;
  }
};

}  // namespace veldra::test
