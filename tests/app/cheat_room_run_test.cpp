// End to end from the cheat room: the all-levels code turned in on the wheels
// by a recorded input, accepted on OK, and the room left for the title; then
// the sound test's RV list, a stage that plays its RV song, and the map with
// every tile shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/input_script.hpp"
#include "support/headless_run.hpp"
#include "world/cover_rows.hpp"
#include "world/map_world.hpp"

namespace veldra {
namespace {

constexpr const char* kScript = "cheatroom_all_levels.txt";
constexpr int kScriptFrames = 250;

// The name of a global, as the state dump writes it.
std::string name_of(double GameState::*member) {
  for (const GlobalField& f : global_fields())
    if (f.member == member) return std::string(f.name);
  return {};
}

TEST(CheatRoomRun, TheAllLevelsCodeOpensEveryStageAndTheGods) {
  const nlohmann::json state = test::run_headless({"CHEATROOM", kScript, kScriptFrames});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], "INTRO");
  const nlohmann::json& g = state["globals"];
  EXPECT_EQ(g["alllev"], 1);
  EXPECT_EQ(g["igotgods"], 1);
  for (const map::CoverRow& c : map::kCoverRows) {
    if (c.flag == &GameState::towarhammerone) continue;  // a new game's, not the cheat's
    EXPECT_EQ(g[name_of(c.flag)], 1) << name_of(c.flag);
  }
  EXPECT_EQ(g["towarhammerone"], 0);
}

// One world through the rooms in turn: the cheat room's input, then the
// sound test's own recorded run (choosing the RV list), each leaving for the
// title; from the title the rooms are entered as its menu enters them. A
// stage then plays its RV song, and the map, entered as a new game enters
// it, shows every tile.
struct Journey {
  World w{test::map_assets()};
  std::vector<std::string> heard;  // sounds asked to play, once or looped

  Journey() { w.input.pad[0].connected = true; }
  void step(const Input& held) {
    Input next = held;
    next.derive_edges(w.input);
    w.input = next;
    w.step();
    for (const SoundRequest& r : w.sound.this_frame())
      if (r.op == SoundOp::Play || r.op == SoundOp::Loop) heard.push_back(r.name);
  }
  // Enters `scene` and plays `script` (its frame 1 the first in the scene) until the scene is left.
  void play(const std::string& scene, const std::string& script_file, int frames) {
    std::string error;
    std::optional<InputScript> script =
        InputScript::load(std::string(VELDRA_FIXTURES) + "/inputs/" + script_file, error);
    ASSERT_TRUE(script) << error;
    w.goto_scene(scene);
    step({});
    ASSERT_EQ(w.scene(), scene);
    const long long first = w.frame + 1;
    while (w.scene() == scene && w.frame + 1 - first < frames) {
      Input held;
      script->apply(w.frame + 1 - first + 1, held);
      step(held);
    }
  }
  void enter(const std::string& scene, int frames) {
    w.goto_scene(scene);
    heard.clear();
    for (int f = 0; f <= frames; ++f) step({});
  }
};

TEST(CheatRoomRun, AfterTheCheatAndTheRvListAStagePlaysItsRvSongAndTheMapShowsEveryTile) {
  Journey j;
  j.play("CHEATROOM", kScript, kScriptFrames);
  ASSERT_EQ(j.w.scene(), "INTRO");
  j.play("SOUNDTEST", "soundtest_rv_list.txt", 80);
  ASSERT_EQ(j.w.scene(), "INTRO");
  EXPECT_EQ(j.w.g.listrvortessaro, 0);

  j.w.g.towarhammerone = 1;  // what the title's new game sets
  j.enter("WARHAMMERONE", 30);
  ASSERT_EQ(j.w.scene(), "WARHAMMERONE");
  EXPECT_NE(std::ranges::find(j.heard, "warhammerrv"), j.heard.end());
  EXPECT_EQ(std::ranges::find(j.heard, "warhammer"), j.heard.end());

  j.enter("LANDSOFVELDRA", 1);
  ASSERT_EQ(j.w.scene(), "LANDSOFVELDRA");
  int tiles = 0;
  for (const map::CoverRow& c : map::kCoverRows) {
    EXPECT_EQ(j.w.count(c.number), 0) << c.name;
    tiles += j.w.count(c.tile);
  }
  EXPECT_EQ(tiles, static_cast<int>(std::size(map::kCoverRows)));
  EXPECT_EQ(tiles, 70);
  EXPECT_EQ(j.w.count(obj::LEVELOPENCNTRL), 1) << "the level-opening box stays while the cheat is on";
}

}  // namespace
}  // namespace veldra
