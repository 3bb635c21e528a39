#pragma once
// The shipped world map in a world of its own, with empty scenes for the
// rooms its boxes lead to that are not built yet; a cursor placed by hand and
// controls held step by step.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/held_input.hpp"
#include "support/shipped_assets.hpp"
#include "world/description_rows.hpp"
#include "world/objects.hpp"

namespace veldra::test {

inline Assets& map_assets() {
  static Assets assets;
  static const bool loaded = [] {
    install_and_load(assets);
    add_empty_scenes(assets, {"INTRO", "WARRIORSELECT", "WARRIORSELECTTWO", "DARKNESSBEHOLDERPRE", "DARKWATERTHREE", "SACREDGODSTWO"});
    return true;
  }();
  (void)loaded;
  return assets;
}

struct MapRun {
  std::unique_ptr<World> world = std::make_unique<World>(map_assets());
  World& w() { return *world; }

  // Enters the map with the game state as `prepare` leaves it.
  explicit MapRun(const std::function<void(GameState&)>& prepare = {}) {
    if (prepare) prepare(world->g);
    world->input.pad[0].connected = true;
    world->start_scene("LANDSOFVELDRA");
  }
  // Sounds asked for so far, one entry per request to play once.
  std::vector<std::string> heard;
  void step(const Hold& hold = {}) {
    step_holding(*world, hold);
    for (const SoundRequest& r : world->sound.this_frame())
      if (r.op == SoundOp::Play) heard.push_back(r.name);
  }
  long played(const std::string& name) const { return std::count(heard.begin(), heard.end(), name); }
  Instance& cursor() { return *world->first(obj::LANDSEL); }
  // The cursor's position set by hand, over the middle of an instance of `type`.
  void put_cursor_on(int type) {
    Instance* target = world->first(type);
    if (!target) return;
    const Box b = world->box_of(*target);
    cursor().x = (b.left + b.right) / 2 - 8;
    cursor().y = (b.top + b.bottom) / 2 - 8;
    world->sync(cursor());
  }
  // The stage description objects that exist: the lines on screen.
  std::vector<int> lines() {
    std::vector<int> shown;
    for (const map::DescriptionRow& r : map::kDescriptionRows)
      for (int i = 0; i < world->count(r.number); ++i) shown.push_back(r.number);
    return shown;
  }
};

inline void hold_a(Input& i) { i.pad[0].button[1] = true; }
inline void hold_b(Input& i) { i.pad[0].button[2] = true; }
inline void hold_ab(Input& i) { hold_a(i), hold_b(i); }

}  // namespace veldra::test
