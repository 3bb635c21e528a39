// The Man of Blue Fire's and the Lord of the Frost's fights as shipped: a
// recorded win in each boss scene, the first with and without the gods, the
// Man of Blue Fire's after its loader too; and a death in the wait after a
// win, which costs the life but never replays the fight.
#include <gtest/gtest.h>

#include "bosses/objects.hpp"
#include "player/objects.hpp"
#include "support/headless_run.hpp"
#include "support/shipped_assets.hpp"
#include "weapons/objects.hpp"

namespace veldra {
namespace {

using test::count_of;
using test::run_headless;
using test::run_headless_with;

struct Fight {
  const char* what;
  const char* scene;
  const char* input;
  const char* set;      // extra command-line settings
  const char* counter;  // the boss hit counter
  const char* boss;
  const char* controller;
  int kill;             // the frame of the killing throw
  int wait;             // from the kill to the next scene
  const char* next;     // the scene the controller goes to
  const char* flag;     // the reward flag set to 1
  const char* closed;   // a flag the death leaves at 0 (nullptr: none)
  long long score;      // a thousand a counted hit, nothing for the kill
};

// The Man of Blue Fire: ten counted throws, the kill at frame 209; the
// straight-ahead boomerang of its last fan, no longer caught once it is
// gone, hurts the warrior once in the wait. The Lord of the Frost: twelve
// counted throws, the kill at frame 255.
constexpr Fight kFights[] = {
    {"without the gods", "INDUSTRIALLIGHTBOSS", "industriallightboss_win.txt", "", "manobluekill", "MANOBLUEBOSS",
     "MANBLUEFIREDEADQUEU", 209, 400, "CUTSCENEFUTURE", "todarkwaterstwo", "togodsone", 10000},
    {"with the gods", "INDUSTRIALLIGHTBOSS", "industriallightboss_win.txt", " --set igotgods=1", "manobluekill",
     "MANOBLUEBOSS", "MANBLUEFIREDEADQUEU", 209, 400, "CUTSCENEFUTURE", "togodsone", "todarkwaterstwo", 10000},
    {"the frost", "COLMOONPASTURESBOSS", "colmoonpasturesboss_win.txt", "", "frostkill", "FROSTKING", "BOSSDEADQUEU",
     255, 300, "LANDSOFVELDRA", "tofieryone", "togodsone", 12000},
};

struct Moment {
  const char* what;
  bool from_wait_end;  // `frames` counts from the end of the controller's wait, not from the kill
  int frames;
  bool next_scene;
  int killed, controllers;
};
constexpr Moment kMoments[] = {
    {"armed, a step before the kill", false, -1, false, 0, 0},
    {"killed", false, 0, false, 1, 1},
    {"the last step of the wait", true, -1, false, 1, 1},
    {"the wait over", true, 0, true, 0, 0},
};

class BlueFireAndFrostWin : public ::testing::TestWithParam<Fight> {};

TEST_P(BlueFireAndFrostWin, EndsInTheControllersSceneWithTheRewardChosen) {
  const Fight& f = GetParam();
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.what);
    const int after = (m.from_wait_end ? f.wait : 0) + m.frames;
    const std::string input = std::string(VELDRA_FIXTURES) + "/inputs/" + f.input;
    const nlohmann::json state =
        run_headless_with("--scene " + std::string(f.scene) + " --input " + input + f.set, f.scene, f.kill + after);
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.next_scene ? f.next : f.scene);
    const auto& g = state["globals"];
    EXPECT_EQ(g[f.counter], 0);
    EXPECT_EQ(g[f.flag], m.killed || m.next_scene ? 1 : 0);
    EXPECT_EQ(g[f.closed], 0);
    EXPECT_EQ(g["ponelives"], 5);
    EXPECT_EQ(state["score"], f.score);
    if (!m.next_scene) {
      EXPECT_EQ(count_of(state, f.boss), 1 - m.killed);
      EXPECT_EQ(count_of(state, f.controller), m.controllers);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fights, BlueFireAndFrostWin, ::testing::ValuesIn(kFights));

// The loader goes on to the fight after its 300 steps, and the same win, 300
// frames later, still ends in the story scene.
TEST(ManOfBlueFireLoaderRun, TheLoaderLeadsToTheFightAndTheWinToTheStoryScene) {
  const struct {
    int frames;
    const char* scene;
    int dead;
  } moments[] = {{299, "MANOBLUEBOSSLOADER", 0}, {300, "INDUSTRIALLIGHTBOSS", 0}, {508, "INDUSTRIALLIGHTBOSS", 0},
                 {509, "INDUSTRIALLIGHTBOSS", 1}, {909, "CUTSCENEFUTURE", 1}};
  for (const auto& m : moments) {
    SCOPED_TRACE(m.frames);
    const nlohmann::json state = run_headless({"MANOBLUEBOSSLOADER", "manobluebossloader_win.txt", m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.scene);
    EXPECT_EQ(state["globals"]["todarkwaterstwo"], m.dead);
  }
}

// In the shipped scene: the boss killed at once, by a throw or by the body
// without the gods, then the warrior's health taken 21 steps later.
struct WaitDeath {
  const char* what;
  const char* scene;
  int boss;
  bool by_weapon;
  const char* scene_after;
  int steps;  // from the kill to that scene
};

class WonFightWait : public ::testing::TestWithParam<WaitDeath> {};

TEST_P(WonFightWait, ADeathInTheWaitCostsTheLifeButNeverReplaysTheFight) {
  const WaitDeath& k = GetParam();
  World w(test::shipped_assets(), 1);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene(k.scene));
  w.g.manobluekill = 0;
  w.g.frostkill = 0;
  Instance* boss = w.first(k.boss);
  ASSERT_NE(boss, nullptr);
  if (k.by_weapon) {
    w.create(obj::WM, boss->x, boss->y + 20);
  } else {
    Instance* body = w.first(obj::PLAYERDUMMY);
    ASSERT_NE(body, nullptr);
    body->x = boss->x;
    body->y = boss->y + 40;
  }
  w.step();
  ASSERT_EQ(w.count(k.boss), 0);
  int steps = 1;
  for (; steps < 21; ++steps) w.step();
  w.g.healthpone = 0;
  for (; steps < 1000 && w.scene() == k.scene; ++steps) w.step();
  EXPECT_EQ(w.scene(), k.scene_after);
  EXPECT_EQ(steps, k.steps);
  EXPECT_EQ(w.g.ponelives, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Controllers, WonFightWait,
    ::testing::Values(
        WaitDeath{"blue fire, a throw: the story scene", "INDUSTRIALLIGHTBOSS", obj::MANOBLUEBOSS, true, "CUTSCENEFUTURE", 401},
        WaitDeath{"blue fire, the body without the gods: the map", "INDUSTRIALLIGHTBOSS", obj::MANOBLUEBOSS, false,
                  "LANDSOFVELDRA", 301},
        WaitDeath{"frost, a throw: the map", "COLMOONPASTURESBOSS", obj::FROSTKING, true, "LANDSOFVELDRA", 301}));

}  // namespace
}  // namespace veldra
