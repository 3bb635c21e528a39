// End to end from the cheat room: the all-levels code turned in on the wheels
// by a recorded input, accepted on OK, and the room left for the title; the
// stages stay open and the map, entered next, shows every tile.
#include <gtest/gtest.h>

#include <string>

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

// The same input in a world of its own; from the title the map is entered
// as a new game from the main menu enters it, with the first stage's flag.
TEST(CheatRoomRun, TheMapEnteredNextHasEveryCoverTurnedIntoItsTile) {
  std::string error;
  std::optional<InputScript> script =
      InputScript::load(std::string(VELDRA_FIXTURES) + "/inputs/" + kScript, error);
  ASSERT_TRUE(script) << error;
  World w(test::map_assets());
  w.input.pad[0].connected = true;
  w.start_scene("CHEATROOM");
  while (w.scene() == "CHEATROOM" && w.frame < kScriptFrames) {
    Input next;
    script->apply(w.frame + 1, next);
    next.derive_edges(w.input);
    w.input = next;
    w.step();
  }
  ASSERT_EQ(w.scene(), "INTRO");

  w.g.towarhammerone = 1;
  w.goto_scene("LANDSOFVELDRA");
  w.input = Input{};
  w.step();
  ASSERT_EQ(w.scene(), "LANDSOFVELDRA");
  int tiles = 0;
  for (const map::CoverRow& c : map::kCoverRows) {
    EXPECT_EQ(w.count(c.number), 0) << c.name;
    tiles += w.count(c.tile);
  }
  EXPECT_EQ(tiles, static_cast<int>(std::size(map::kCoverRows)));
  EXPECT_EQ(tiles, 70);
  EXPECT_EQ(w.count(obj::LEVELOPENCNTRL), 1) << "the level-opening box stays while the cheat is on";
}

}  // namespace
}  // namespace veldra
