// The serpent's and the god's fights as shipped: a recorded win in each boss
// scene, the god's from its loader too, each ending on the world map with
// the next stage open and the warrior untouched. The god killed by a weapon
// stays in the scene, inactive, until the map.
#include <gtest/gtest.h>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

using test::count_of;
using test::run_headless;

struct Fight {
  const char* scene;
  const char* input;
  const char* counter;
  const char* flag;
  const char* boss;
  bool stays_inactive;  // a weapon kill leaves it in the scene
  int kill;             // the frame of the killing throw
  long long score;
};

constexpr Fight kFights[] = {
    {"DARKWATERBOSS", "darkwaterboss_win.txt", "serpentkill", "tocoldmoonone", "SERPENTDARKWATERS", false, 1101, 20000},
    {"SANDSOFVELDRABOSS", "sandsofveldraboss_win.txt", "windgodkill", "tosandtombone", "WINDGODBOSS", true, 1609, 8000},
};

struct Moment {
  const char* what;
  int after_kill;
  bool on_map, killed;
  int controllers, growls, flag;
};

constexpr Moment kMoments[] = {
    {"armed, a step before the kill", -1, false, false, 0, 0, 0},
    {"killed", 0, false, true, 1, 1, 1},
    {"the last step of the wait", 299, false, true, 1, 0, 1},
    {"on the world map", 300, true, true, 0, 0, 1},
};

const nlohmann::json* instance_of(const nlohmann::json& state, const std::string& type) {
  for (const auto& i : state["instances"])
    if (i["type"] == type) return &i;
  return nullptr;
}

class SerpentWindWin : public ::testing::TestWithParam<Fight> {};

TEST_P(SerpentWindWin, EndsOnTheWorldMapWithTheNextStageOpen) {
  const Fight& f = GetParam();
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = run_headless({f.scene, f.input, f.kill + m.after_kill});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.on_map ? "LANDSOFVELDRA" : f.scene);
    const auto& g = state["globals"];
    EXPECT_EQ(g[f.counter], 0);
    EXPECT_EQ(g[f.flag], m.flag);
    EXPECT_EQ(g["healthpone"], 100);
    EXPECT_EQ(g["ponelives"], 5);
    EXPECT_EQ(state["score"], f.score) << "nothing for the kill";
    if (m.on_map) continue;
    EXPECT_EQ(count_of(state, "BOSSDEADQUEU"), m.controllers);
    EXPECT_EQ(count_of(state, "RANDOMGROWL"), m.growls);
    const nlohmann::json* boss = instance_of(state, f.boss);
    if (!m.killed) {
      ASSERT_NE(boss, nullptr);
      EXPECT_EQ((*boss)["active"], true);
    } else if (f.stays_inactive) {
      ASSERT_NE(boss, nullptr);
      EXPECT_EQ((*boss)["active"], false);
    } else {
      EXPECT_EQ(boss, nullptr);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fights, SerpentWindWin, ::testing::ValuesIn(kFights));

TEST(WindGodLoaderRun, TheLoaderLeadsToTheFightAndTheWinStillEndsOnTheMap) {
  const int map_frame = 300 + 1609 + 300;
  const struct {
    int frames;
    const char* scene;
    int flag;
  } moments[] = {{299, "WINDGODBOSSLOADER", 0}, {300, "SANDSOFVELDRABOSS", 0}, {map_frame - 1, "SANDSOFVELDRABOSS", 1},
                 {map_frame, "LANDSOFVELDRA", 1}};
  for (const auto& m : moments) {
    SCOPED_TRACE(m.frames);
    const nlohmann::json state = run_headless({"WINDGODBOSSLOADER", "windgodbossloader_win.txt", m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.scene);
    EXPECT_EQ(state["globals"]["tosandtombone"], m.flag);
  }
}

}  // namespace
}  // namespace veldra
