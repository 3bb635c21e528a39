// The riders' and the beast's fights as shipped: a recorded win in each boss
// scene and the same win after its loader, each ending on the world map with
// the next land's stage open and the warrior untouched.
#include <gtest/gtest.h>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

using test::count_of;
using test::run_headless;

struct Fight {
  const char* scene;
  const char* input;
  const char* counter;  // the boss hit counter
  const char* flag;     // the reward flag
  const char* boss;     // the boss object
  int bosses;           // how many the scene holds
  int kill;             // the frame of the killing throw
  long long score;      // a thousand a counted hit
};

// The riders: twenty counted throws on the ground rider, the kill at frame
// 513; the beast: fifteen counted throws, the kill at frame 310.
constexpr Fight kFights[] = {
    {"DARKSOULSBOSS", "darksoulsboss_win.txt", "hordekill", "todarkwatersone", "HORDEBOSS", 3, 513, 20000},
    {"BRIMSTONEBOSS", "brimstoneboss_win.txt", "dungeonbosskill", "todungeonthree", "DUNGEONBOSS", 1, 310, 15000},
};

struct Moment {
  const char* what;
  int after_kill;  // frames from the kill
  bool on_map;
  int killed, controllers, growls, flag;
};

constexpr Moment kMoments[] = {
    {"armed, a step before the kill", -1, false, 0, 0, 0, 0},
    {"killed", 0, false, 1, 1, 1, 1},
    {"the growl gone once played", 1, false, 1, 1, 0, 1},
    {"the last step of the wait", 299, false, 1, 1, 0, 1},
    {"on the world map", 300, true, 0, 0, 0, 1},
};

class RecordedWin : public ::testing::TestWithParam<Fight> {};

TEST_P(RecordedWin, EndsOnTheWorldMapWithTheNextStageOpen) {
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
    if (!m.on_map) {
      EXPECT_EQ(count_of(state, f.boss), f.bosses - m.killed);
      EXPECT_EQ(count_of(state, "BOSSDEADQUEU"), m.controllers);
      EXPECT_EQ(count_of(state, "RANDOMGROWL"), m.growls);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fights, RecordedWin, ::testing::ValuesIn(kFights));

// The loader goes on to the fight after its 300 steps, and the same win,
// each input 300 frames later, still ends on the map.
TEST(BossLoaderRun, EachLoaderLeadsToItsFightAndTheWinStillEndsOnTheMap) {
  const struct {
    const char* loader;
    const char* input;
    const char* fight;
    const char* flag;
    int map_frame;
  } runs[] = {
      {"HORDEBOSSLOADER", "hordebossloader_win.txt", "DARKSOULSBOSS", "todarkwatersone", 300 + 513 + 300},
      {"DUNGEONBOSSLOADER", "dungeonbossloader_win.txt", "BRIMSTONEBOSS", "todungeonthree", 300 + 310 + 300},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.loader);
    const struct {
      int frames;
      const char* scene;
      int flag;
    } moments[] = {{299, r.loader, 0}, {300, r.fight, 0}, {r.map_frame - 1, r.fight, 1}, {r.map_frame, "LANDSOFVELDRA", 1}};
    for (const auto& m : moments) {
      SCOPED_TRACE(m.frames);
      const nlohmann::json state = run_headless({r.loader, r.input, m.frames});
      ASSERT_TRUE(state.is_object()) << "no state dump";
      EXPECT_EQ(state["scene"], m.scene);
      EXPECT_EQ(state["globals"][r.flag], m.flag);
    }
  }
}

}  // namespace
}  // namespace veldra
