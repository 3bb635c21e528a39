// The sea beast's fixture scene, played: the warrior walks into the bar and
// stands; the beast leaps through it once (one counted touch, one heavy hit)
// and is gone over the top of the scene, leaving the warrior in the stage.
#include <gtest/gtest.h>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

nlohmann::json leap_at(int frames) { return test::run_fixture_scene("seabeast", "seabeast_leap.txt", frames); }

TEST(SeaBeastRun, OneLeapThroughTheWarriorCostsOneHeavyHitAndLeavesItInTheStage) {
  const struct {
    const char* what;
    int frames;
    int bars, beasts;
    double counter, health;
  } moments[] = {
      {"before the bar", 10, 1, 0, 0, 100},
      {"released", 25, 0, 1, 10, 100},
      {"through the warrior", 45, 0, 1, 9, 75},
      {"out over the top", 90, 0, 0, 9, 75},
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = leap_at(m.frames);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["scene"], "seabeast");
    EXPECT_EQ(test::count_of(state, "SEABEASTATTACKBAR"), m.bars);
    EXPECT_EQ(test::count_of(state, "SEABEAST"), m.beasts);
    EXPECT_EQ(test::count_of(state, "MERCILESS"), 1);
    EXPECT_EQ(test::count_of(state, "BOSSDEADQUEU"), 0);
    EXPECT_EQ(state["globals"]["healthpone"], m.health);
    EXPECT_EQ(state["globals"]["ponelives"], 5);
    if (m.beasts) {
      EXPECT_EQ(state["globals"]["seabeastkill"], m.counter);
    }
  }
}

}  // namespace
}  // namespace veldra
