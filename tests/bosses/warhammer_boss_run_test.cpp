// The Dark Ogre's fight as shipped: a recorded win in WARHAMMERBOSS and the
// same win after its loader, each ending on the world map with the forest's
// first stage open; and a death in the wait after the win, which costs the
// life but not the won fight.
#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/boss_deaths.hpp"
#include "bosses/boss_pattern.hpp"
#include "bosses/objects.hpp"
#include "player/death.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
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

// Ten counted throws (frames 20 to 200), the kill at frame 212, the map 300
// steps later; the warrior is never touched.
constexpr Moment kWin[] = {
    {"halfway", 100, "WARHAMMERBOSS", 5, 1, 0, 0, 0, 5000},
    {"armed", 211, "WARHAMMERBOSS", 0, 1, 0, 0, 0, 10000},
    {"killed by the eleventh throw", 212, "WARHAMMERBOSS", 0, 0, 1, 1, 1, 10000},
    {"the growl gone once played", 213, "WARHAMMERBOSS", 0, 0, 1, 0, 1, 10000},
    {"the last step of the wait", 511, "WARHAMMERBOSS", 0, 0, 1, 0, 1, 10000},
    {"on the world map", 512, "LANDSOFVELDRA", 0, 0, 0, 0, 1, 10000},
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
  } moments[] = {{299, "OGREBOSSLOADER", 0}, {300, "WARHAMMERBOSS", 0}, {811, "WARHAMMERBOSS", 1}, {812, "LANDSOFVELDRA", 1}};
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

namespace veldra {
namespace {

// The Ogre has no landing rule: off its MAINFLOOR it would fall out of the
// fight for good. With the warrior set down in its bands whenever it faces
// right (behind it while it may charge left, ahead of it in the rest after a
// charge) and then away from them, so that it charges both ways again and
// again, it stays on its floor between the markers.
TEST(WarhammerBossReach, EveryChargeEndsOnTheOgresFloorBetweenTheMarkers) {
  World w(test::shipped_assets(), 1);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("WARHAMMERBOSS"));
  Instance* ogre = w.first(obj::OGRETITAN);
  Instance* floor = w.first(obj::MAINFLOOR);
  ASSERT_TRUE(ogre && floor);
  const double standing_y = ogre->y;
  const Box floor_box = w.box_of(*floor);
  // The inner edges of the markers, where the walk turns.
  const double left_mark = w.box_of(*w.first(obj::TURNRIGHTMARK)).right;
  const double right_mark = w.box_of(*w.first(obj::TURNLEFTMARK)).left;
  int left_charges = 0, right_charges = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    w.g.direc = 0;  // the warrior is never hurt from the side: only the Ogre's moves matter here
    Instance* body = w.first(obj::PLAYERDUMMY);
    ASSERT_NE(body, nullptr);
    // In turns of 150 steps: in its bands whenever it faces right, then out
    // of them, long enough for a charge to end and its rest to begin.
    const bool provoking = frame % 300 < 150;
    double x = body->x;
    if (!provoking)
      x = ogre->x > 400 ? 24 : w.scene_width() - 24;
    else if (ogre->direction() == 0)
      x = std::clamp(ogre->x + (boss::shootok(*ogre) == 1 ? -300 : 300), 24.0, w.scene_width() - 24);  // by the walls
    body->x = x;
    body->y = 416;
    body->set_motion(0, 0);
    w.step();
    ASSERT_EQ(w.find(ogre->id), ogre) << frame;
    const std::string sprite = w.sprites()[ogre->sprite].name;
    left_charges += sprite == "titanattackL";
    right_charges += sprite == "titanattackR";
    ASSERT_EQ(ogre->y, standing_y) << "off its floor at frame " << frame;
    ASSERT_GE(ogre->x, floor_box.left) << frame;
    ASSERT_LE(ogre->x, floor_box.right) << frame;
    ASSERT_GT(ogre->x, left_mark - 60) << frame;
    ASSERT_LT(ogre->x, right_mark + 60) << frame;
  }
  EXPECT_GT(left_charges, 0);
  EXPECT_GT(right_charges, 0);
}

}  // namespace
}  // namespace veldra
