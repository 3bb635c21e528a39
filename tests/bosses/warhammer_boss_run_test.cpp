// The Dark Ogre's fight as shipped: a recorded win in WARHAMMERBOSS and the
// same win after its loader, each ending on the world map with the forest's
// first stage open; and a death in the wait after the win, which costs the
// life but not the won fight.
#include <gtest/gtest.h>

#include "bosses/boss_deaths.hpp"
#include "bosses/objects.hpp"
#include "player/death.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "support/headless_run.hpp"
#include "weapons/objects.hpp"
#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

using test::count_of;
using test::run_headless;

struct Moment {
  const char* what;
  int frames;
  const char* scene;
  int ogrekill, ogres, controllers, growls, flag;
  long long score;
};

// Ten counted throws (frames 20 to 200), the kill at frame 211, the map 300
// steps later; the warrior is never touched.
constexpr Moment kWin[] = {
    {"halfway", 100, "WARHAMMERBOSS", 5, 1, 0, 0, 0, 5000},
    {"armed", 210, "WARHAMMERBOSS", 0, 1, 0, 0, 0, 10000},
    {"killed by the eleventh throw", 211, "WARHAMMERBOSS", 0, 0, 1, 1, 1, 10000},
    {"the growl gone once played", 212, "WARHAMMERBOSS", 0, 0, 1, 0, 1, 10000},
    {"the last step of the wait", 510, "WARHAMMERBOSS", 0, 0, 1, 0, 1, 10000},
    {"on the world map", 511, "LANDSOFVELDRA", 0, 0, 0, 0, 1, 10000},
};

TEST(WarhammerBossRun, ARecordedWinEndsOnTheWorldMapWithTheForestOpen) {
  for (const Moment& m : kWin) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = run_headless({"WARHAMMERBOSS", "warhammerboss_win.txt", m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.scene);
    const auto& g = state["globals"];
    EXPECT_EQ(g["ogrekill"], m.ogrekill);
    EXPECT_EQ(g["toforestone"], m.flag);
    EXPECT_EQ(g["healthpone"], 100);
    EXPECT_EQ(g["ponelives"], 5);
    EXPECT_EQ(state["score"], m.score) << "a thousand a counted hit, nothing for the kill";
    EXPECT_EQ(count_of(state, "OGRETITAN"), m.ogres);
    EXPECT_EQ(count_of(state, "BOSSDEADQUEU"), m.controllers);
    EXPECT_EQ(count_of(state, "RANDOMGROWL"), m.growls);
  }
}

TEST(WarhammerBossRun, TheLoaderGoesOnToTheFightAfter300StepsAndTheWinStillEndsOnTheMap) {
  const struct {
    int frames;
    const char* scene;
    int flag;
  } moments[] = {{299, "OGREBOSSLOADER", 0}, {300, "WARHAMMERBOSS", 0}, {810, "WARHAMMERBOSS", 1}, {811, "LANDSOFVELDRA", 1}};
  for (const auto& m : moments) {
    SCOPED_TRACE(m.frames);
    const nlohmann::json state = run_headless({"OGREBOSSLOADER", "ogrebossloader_win.txt", m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.scene);
    EXPECT_EQ(state["globals"]["toforestone"], m.flag);
  }
}

// In the shipped scene: the Ogre killed at once, then the warrior's health
// taken 21 steps later, in the wait.
struct WaitDeath {
  const char* what;
  double lives, continues;
  const char* scene_after;  // where the game goes on
  int steps;                // steps from the kill to that scene
  double lives_after, flag_after;
};

class WarhammerBossWait : public ::testing::TestWithParam<WaitDeath> {};

TEST_P(WarhammerBossWait, ADeathInTheWaitCostsTheLifeButNotTheWonFight) {
  const WaitDeath& k = GetParam();
  World w(test::shipped_assets(), 1);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("WARHAMMERBOSS"));
  w.g.ponelives = k.lives;
  w.g.unocontinue = k.continues;
  w.g.ogrekill = 0;
  Instance* ogre = w.first(obj::OGRETITAN);
  ASSERT_NE(ogre, nullptr);
  w.create(obj::WM, ogre->x, ogre->y + 40);
  w.step();
  ASSERT_EQ(w.count(obj::OGRETITAN), 0);
  ASSERT_EQ(w.g.toforestone, 1);
  int steps = 1;
  for (; steps < 21; ++steps) w.step();
  w.g.healthpone = 0;
  for (; steps < 2 * boss::kDeathWait && w.scene() == "WARHAMMERBOSS"; ++steps) w.step();
  EXPECT_EQ(w.scene(), k.scene_after);
  EXPECT_EQ(steps, k.steps);
  EXPECT_EQ(w.g.ponelives, k.lives_after);
  EXPECT_EQ(w.g.toforestone, k.flag_after);
}

// A last life ends the game as any death does: the continue screen keeps the
// game state (the flag with it); a new game starts it afresh.
INSTANTIATE_TEST_SUITE_P(
    Cases, WarhammerBossWait,
    ::testing::Values(WaitDeath{"a life to spare: the map, not a restart", 5, 0, "LANDSOFVELDRA", boss::kDeathWait + 1, 4, 1},
                      WaitDeath{"the last life, a continue in stock: the continue screen", 1, 1, "CONTINUE", 22, 0, 1},
                      WaitDeath{"the last life, no continue: a new game", 1, 0, "PRESENTS", 22, 5, 0}));

}  // namespace
}  // namespace veldra
