#pragma once
// The shipped front end in a world of its own: empty scenes stand for the
// rooms the title leads to that are not built here, and a scene built in
// code holds a small test layout. Controls are held step by step.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/objects.hpp"
#include "support/held_input.hpp"
#include "support/shipped_assets.hpp"
#include "support/test_world.hpp"

namespace veldra::test {

inline Assets& title_assets() {
  static Assets assets;
  static const bool loaded = [] {
    install_and_load(assets);
    add_empty_scenes(assets, {"PROLOGUEONE", "SOUNDTEST", "CHEATROOM", "LOADE"});
    return true;
  }();
  (void)loaded;
  return assets;
}

inline void hold_a(Input& i) { i.pad[0].button[1] = true; }

struct TitleRun {
  std::unique_ptr<World> world = std::make_unique<World>(title_assets());
  std::vector<std::string> heard;  // sounds played once, in order
  std::vector<SoundRequest> requests;

  // Enters a shipped scene, or `scene` built in code, with the state as `prepare` leaves it.
  explicit TitleRun(const std::string& name, const std::function<void(GameState&)>& prepare = {}) {
    if (prepare) prepare(world->g);
    world->input.pad[0].connected = true;
    world->start_scene(name);
    keep_sounds();
  }
  World& w() { return *world; }
  void step(const Hold& hold = {}) {
    step_holding(*world, hold);
    keep_sounds();
  }
  void steps(int n, const Hold& hold = {}) {
    for (int i = 0; i < n && !world->game_ended; ++i) step(hold);
  }
  long played(const std::string& name) const { return std::count(heard.begin(), heard.end(), name); }
  Instance* first(int type) { return world->first(type); }

 private:
  void keep_sounds() {
    for (const SoundRequest& r : world->sound.this_frame()) {
      requests.push_back(r);
      if (r.op == SoundOp::Play) heard.push_back(r.name);
    }
  }
};

// A scene of the given size built in code from placed instances, added to
// the title's assets once under its name.
inline std::string title_fixture(const std::string& name, double width, double height,
                                 const std::vector<PlacedInstance>& placed) {
  Assets& a = title_assets();
  if (!a.scenes.find(name)) {
    SceneDef s;
    s.name = name;
    s.width = width;
    s.height = height;
    s.instances = placed;
    a.scenes.add(s);
  }
  return name;
}

}  // namespace veldra::test
