// The Sea King's, Cadabar's and Kah's fights as shipped: a recorded win in
// each boss scene, and the same win after its loader, each ending on the
// world map with the next land's first stage open; and Cadabar's band
// reached from its bank.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

using test::count_of;
using test::run_headless;

struct Fight {
  const char* scene;
  const char* loader;
  const char* input;         // the win in the boss scene
  const char* loader_input;  // the same win after the loader, 300 frames later
  const char* boss;
  const char* counter;
  const char* flag;
  int kill_frame;    // the frame of the killing touch; the map 300 steps later
  long long score;   // a thousand a counted hit, nothing for the kill
  int health;        // what the warrior has left at the kill
  bool left_inactive;  // the boss stays in the scene, inactive
  int growls;        // at the kill
};

constexpr Fight kFights[] = {
    {"WATERFRONTBOSS", "KINGOFTHESEASBOSSLOADER", "waterfrontboss_win.txt", "kingoftheseasbossloader_win.txt", "DEO",
     "takarkill", "toriverone", 234, 10000, 80, false, 0},
    {"RIVEROFDEATHBOSS", "RIVERBOSSLLOADER", "riverofdeathboss_win.txt", "riverbosslloader_win.txt", "CADABARBOSS",
     "crimsonkill", "togroundone", 337, 16000, 100, true, 1},
    {"SANDTOMBOFKAHBOSS", "SANDTOMBOFKAHLOADER", "sandtombofkahboss_win.txt", "sandtombofkahloader_win.txt", "KAH",
     "kahkill", "tofieryone", 258, 12000, 40, false, 1},
};

class FlyingBossRun : public ::testing::TestWithParam<Fight> {};

TEST_P(FlyingBossRun, ARecordedWinEndsOnTheWorldMapWithTheNextLandOpen) {
  const Fight& f = GetParam();
  struct Moment {
    const char* what;
    int frames;
    bool killed, on_map;
  } const moments[] = {
      {"armed", f.kill_frame - 1, false, false},
      {"killed", f.kill_frame, true, false},
      {"the last step of the wait", f.kill_frame + 299, true, false},
      {"on the world map", f.kill_frame + 300, true, true},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = run_headless({f.scene, f.input, m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.on_map ? "LANDSOFVELDRA" : f.scene);
    const auto& g = state["globals"];
    EXPECT_EQ(g[f.counter], 0);
    EXPECT_EQ(g[f.flag], m.killed ? 1 : 0);
    EXPECT_EQ(g["ponelives"], 5);
    EXPECT_EQ(state["score"], f.score);
    if (m.on_map) continue;
    EXPECT_EQ(count_of(state, "BOSSDEADQUEU"), m.killed ? 1 : 0);
    const bool present = !m.killed || f.left_inactive;
    EXPECT_EQ(count_of(state, f.boss), present ? 1 : 0);
    if (m.frames == f.kill_frame) {
      EXPECT_EQ(g["healthpone"], f.health);
      EXPECT_EQ(count_of(state, "RANDOMGROWL"), f.growls);
      if (f.left_inactive)
        for (const auto& i : state["instances"])
          if (i["type"] == f.boss) {
            EXPECT_EQ(i["active"], false);
          }
    }
  }
}

TEST_P(FlyingBossRun, TheLoaderGoesOnToTheFightAfter300StepsAndTheWinStillEndsOnTheMap) {
  const Fight& f = GetParam();
  const struct {
    int frames;
    const char* scene;
    int flag;
  } moments[] = {{299, f.loader, 0},
                 {300, f.scene, 0},
                 {300 + f.kill_frame, f.scene, 1},
                 {600 + f.kill_frame - 1, f.scene, 1},
                 {600 + f.kill_frame, "LANDSOFVELDRA", 1}};
  for (const auto& m : moments) {
    SCOPED_TRACE(m.frames);
    const nlohmann::json state = run_headless({f.loader, f.loader_input, m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.scene);
    EXPECT_EQ(state["globals"][f.flag], m.flag);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, FlyingBossRun, ::testing::ValuesIn(kFights),
                         [](const ::testing::TestParamInfo<Fight>& i) { return std::string(i.param.boss); });

// Down on the bank the warrior passes under Cadabar's flight, in the band
// below it: the fireballs drop on it and cost it health.
TEST(RiverOfDeathBossRun, AWarriorOnTheBankUnderCadabarDrawsItsFireballs) {
  const nlohmann::json early = run_headless({"RIVEROFDEATHBOSS", "riverofdeathboss_under.txt", 40});
  ASSERT_TRUE(early.is_object()) << "no state dump";
  EXPECT_GE(count_of(early, "BLUEFIREBALL"), 1);
  for (const auto& i : early["instances"])
    if (i["type"] == "MERCILESS") {
      EXPECT_EQ(i["y"], 416) << "on the bank";
    }
  const nlohmann::json later = run_headless({"RIVEROFDEATHBOSS", "riverofdeathboss_under.txt", 200});
  ASSERT_TRUE(later.is_object()) << "no state dump";
  EXPECT_LT(later["globals"]["healthpone"], 100);
  EXPECT_EQ(later["globals"]["crimsonkill"], 16);
}

}  // namespace
}  // namespace veldra
