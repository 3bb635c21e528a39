// The all-levels switch: its two sets against the map's covers, the switch-on
// holding every stage open, the switch-off locking them and ending with its
// room.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string_view>

#include "frontend/all_levels_sets.hpp"
#include "frontend/all_levels_switch.hpp"
#include "frontend/objects.hpp"
#include "support/test_world.hpp"
#include "world/cover_rows.hpp"

namespace veldra {
namespace {

using all_levels::Flag;
using Names = std::set<std::string_view>;

// Searches the table of globals for the entry holding this member pointer. A flag the table
// doesn't list gives an empty name, so two such flags would fall together in a set of names.
std::string_view name_of(Flag f) {
  for (const GlobalField& g : global_fields())
    if (g.member == f) return g.name;
  return {};
}

// A flag listed twice vanishes here, since a set keeps one of each name. The tests of the two sets
// therefore check the array's own size as well.
Names names(std::span<const Flag> set) {
  Names out;
  for (Flag f : set) out.insert(name_of(f));
  return out;
}

// These five are in the on set but not in the off set, which accounts for the two sizes checked
// below: 70 - 5 = 65.
const Names kLeftByTheSwitchOff = {"igotgods", "tosandtombtwo", "tosandtombthree", "tosandtombboss",
                                   "tocoldmoongrassboss"};

TEST(FrontendAllLevelsSets, OnSetIsTheSacredGodsAndEveryCoverButTheFirstStage) {
  Names covers;
  for (const map::CoverRow& r : map::kCoverRows) covers.insert(name_of(r.flag));
  covers.erase("towarhammerone");
  covers.insert("igotgods");
  EXPECT_EQ(names(all_levels::kOnSet), covers);
  EXPECT_EQ(std::size(all_levels::kOnSet), 70u) << "igotgods and 69 stage flags, none twice";
}

TEST(FrontendAllLevelsSets, OffSetIsTheOnSetWithoutFourStagesAndTheSacredGods) {
  Names expected = names(all_levels::kOnSet);
  for (std::string_view kept : kLeftByTheSwitchOff) expected.erase(kept);
  EXPECT_EQ(names(all_levels::kOffSet), expected);
  EXPECT_EQ(std::size(all_levels::kOffSet), 65u) << "none twice";
}

struct SwitchWorld : test::TestWorld {
  static constexpr int kClearer = 90;  // clears a stage flag in its step, as play might
  explicit SwitchWorld(const char* controller) {
    install_all_levels_switch(assets);
    // Zeroes the flag during the frame, so the switch-on has to write after this step for the flag
    // to be found at 1 when the frame is over.
    type(kClearer, "CLEARER").on(Ev::Step, [](Ctx& c) { c.g.tozeoone = 0; });
    SceneDef next;
    next.name = "NEXTROOM";
    assets.scenes.add(next);
    SceneDef scene;
    scene.name = "ROOM";
    scene.instances = {test::placed("CLEARER", 0, 0), test::placed(controller, 0, 0)};
    start(scene);
  }
};

TEST(FrontendAllLevelsSwitch, SwitchOnHoldsTheOnSetOpenOnlyWhileTheCheatIsOn) {
  // The value 2 shows that the switch asks for exactly 1, not for anything other than 0.
  for (double alllev : {0.0, 1.0, 2.0}) {
    SwitchWorld t("CHEATALLLEV");
    GameState& g = t.w().g;
    g.alllev = alllev;
    g.toforestone = 1;  // opened in play
    t.run(1);
    const bool on = alllev == 1;
    for (Flag f : all_levels::kOnSet) {
      // Raised by hand above, it is 1 in all three cases and can't follow the rule tested here.
      if (f == &GameState::toforestone) continue;
      EXPECT_EQ(g.*f, on ? 1 : 0) << name_of(f) << " with alllev " << alllev;
    }
    EXPECT_EQ(g.toforestone, 1) << "a stage opened in play stays open";
    EXPECT_EQ(g.towarhammerone, 0) << "the first stage is the new game's";
    EXPECT_EQ(g.alllev, alllev);
  }
}

TEST(FrontendAllLevelsSwitch, SwitchOffLocksTheOffSetAndLeavesTheRest) {
  SwitchWorld t("CHEATALLLEVOFF");
  GameState& g = t.w().g;
  EXPECT_EQ(g.alllev, 0) << "its creation turns the cheat off";
  // Raised after the switch-off was created, so the zeros found below come from its step and not
  // from its creation.
  for (Flag f : all_levels::kOnSet) g.*f = 1;
  g.towarhammerone = 1;
  g.alaurek = 1;
  g.ponelives = 0;
  t.run(1);
  for (Flag f : all_levels::kOnSet)
    EXPECT_EQ(g.*f, kLeftByTheSwitchOff.contains(name_of(f)) ? 1 : 0) << name_of(f);
  EXPECT_EQ(g.towarhammerone, 1);
  EXPECT_EQ(g.alaurek, 1) << "warrior flags are not stages";
  EXPECT_EQ(g.ponelives, 0);

  g.alllev = 1;  // the cheat entered again
  g.toicetwo = 1;
  t.run(1);
  EXPECT_EQ(g.toicetwo, 1) << "the switch-off acts only while the cheat is off";
}

TEST(FrontendAllLevelsSwitch, SwitchOffEndsWithItsRoom) {
  SwitchWorld t("CHEATALLLEVOFF");
  t.w().goto_scene("NEXTROOM");
  // The scene change asked for above is carried out in this frame; the flag is raised after it,
  // when the switch-off is already gone.
  t.run(1);
  ASSERT_EQ(t.w().scene(), "NEXTROOM");
  EXPECT_FALSE(t.w().exists(obj::CHEATALLLEVOFF));
  t.w().g.toicetwo = 1;
  t.run(2);
  EXPECT_EQ(t.w().g.toicetwo, 1) << "a stage opened later stays open";
}

}  // namespace
}  // namespace veldra
