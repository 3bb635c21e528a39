// The Blind Ice Man's and the Ancient Tribesman's fights as shipped: a
// recorded win in each boss scene and the same win after its loader, each
// ending on the world map with the next land's first stage open and the
// warrior untouched. The Ice Man is gone at his death; the tribesman, killed
// by a weapon, stays in the scene, inactive.
#include <gtest/gtest.h>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

using test::run_headless;

struct Fight {
  const char* scene;
  const char* input;
  const char* loader;  // its loader scene, and the same win after it
  const char* loader_input;
  const char* counter;
  const char* flag;
  const char* boss;
  bool stays;  // left inactive by the weapon kill
};

// Fifteen counted throws each, the kill at frame 311 of the fight.
constexpr int kKill = 311;
constexpr int kLoaderSteps = 300;
constexpr Fight kFights[] = {
    {"STONEHEIGHTSBOSS", "stoneheightsboss_win.txt", "STONEHEIGHTSLOADER", "stoneheightsloader_win.txt", "bumkill",
     "toemeraldone", "BLINDICEMAN", false},
    {"EMERALDSTONESBOSS", "emeraldstonesboss_win.txt", "EMERALDSTONESLOADER", "emeraldstonesloader_win.txt",
     "emperorbosskill", "tojungleone", "ANCIENTEMPEROR", true},
};

struct Moment {
  const char* what;
  int after_kill;
  bool on_map;
  bool dead;
  int controllers, growls;
};

constexpr Moment kMoments[] = {
    {"armed, a step before the kill", -1, false, false, 0, 0},
    {"killed", 0, false, true, 1, 1},
    {"the growl gone once played", 1, false, true, 1, 0},
    {"the last step of the wait", 299, false, true, 1, 0},
    {"on the world map", 300, true, true, 0, 0},
};

// The boss in the dump: absent (-1), inactive (0) or active (1).
int boss_state(const nlohmann::json& state, const char* type) {
  for (const auto& i : state["instances"])
    if (i["type"] == type) return i["active"].get<bool>() ? 1 : 0;
  return -1;
}

void expect_moment(const Fight& f, const Moment& m, const nlohmann::json& state) {
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], m.on_map ? "LANDSOFVELDRA" : f.scene);
  const auto& g = state["globals"];
  EXPECT_EQ(g[f.counter], 0);
  EXPECT_EQ(g[f.flag], m.dead ? 1 : 0);
  EXPECT_EQ(g["healthpone"], 100);
  EXPECT_EQ(g["ponelives"], 5);
  EXPECT_EQ(state["score"], 15000) << "nothing for the kill";
  if (m.on_map) return;
  EXPECT_EQ(boss_state(state, f.boss), !m.dead ? 1 : f.stays ? 0 : -1);
  EXPECT_EQ(test::count_of(state, "BOSSDEADQUEU"), m.controllers);
  EXPECT_EQ(test::count_of(state, "RANDOMGROWL"), m.growls);
}

class HeightsEmeraldWin : public ::testing::TestWithParam<Fight> {};

TEST_P(HeightsEmeraldWin, EndsOnTheWorldMapWithTheNextStageOpen) {
  const Fight& f = GetParam();
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.what);
    expect_moment(f, m, run_headless({f.scene, f.input, kKill + m.after_kill}));
  }
}

// The loader goes on to the fight after its 300 steps; the same win, every
// input 300 frames later, ends the same way.
TEST_P(HeightsEmeraldWin, AfterItsLoaderTheSameWinEndsTheSameWay) {
  const Fight& f = GetParam();
  const nlohmann::json loading = run_headless({f.loader, f.loader_input, kLoaderSteps - 1});
  ASSERT_TRUE(loading.is_object()) << "no state dump";
  EXPECT_EQ(loading["scene"], f.loader);
  for (const Moment& m : {kMoments[0], kMoments[1], kMoments[4]}) {
    SCOPED_TRACE(m.what);
    expect_moment(f, m, run_headless({f.loader, f.loader_input, kLoaderSteps + kKill + m.after_kill}));
  }
}

INSTANTIATE_TEST_SUITE_P(Fights, HeightsEmeraldWin, ::testing::ValuesIn(kFights));

}  // namespace
}  // namespace veldra
