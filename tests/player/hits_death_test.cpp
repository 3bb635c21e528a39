// Death and restart: the end-step death, the fall, the 140-step restart at or
// without the checkpoint, game over to the continue screen or the start-up
// scene, and the scene-level death and reset controllers.
#include <gtest/gtest.h>

#include <ostream>

#include "player/hits_fixture.hpp"
#include "play_fixture.hpp"

namespace veldra {
namespace {

using test::HitsWorld;
using test::placed;

// The step in which the body dies is counted apart from the wait. The runs of 1, 10 and
// kRestartDelay - 11 steps add up to kRestartDelay, with the body still inactive, and the one step
// after them restarts the stage.
TEST(HitsDeath, HealthAtZeroCostsALifeAndRestartsAfter140Steps) {
  HitsWorld t;
  World& w = t.start(t.stage());
  w.g.healthpone = 0;
  t.run(1);
  EXPECT_EQ(w.g.ponelives, 4);
  // The dead body is deactivated, not destroyed, so it can still be fetched and asked for its
  // state until the restart.
  EXPECT_FALSE(t.body()->active);
  EXPECT_EQ(w.count(obj::TIMETODIE), 1);
  t.run(10);
  EXPECT_EQ(w.g.ponelives, 4) << "a deactivated body dies only once";

  t.run(kRestartDelay - 11);
  EXPECT_FALSE(t.body()->active) << "not restarted yet";
  t.run(1);
  // The restart builds the scene's instances again, so the body is fetched anew and checked before
  // use.
  ASSERT_NE(t.body(), nullptr);
  EXPECT_TRUE(t.body()->active);
  EXPECT_EQ(w.g.healthpone, 100);
  EXPECT_FALSE(w.exists(obj::TIMETODIE));
  // The life was paid at the death; the restart must not take a second one.
  EXPECT_EQ(w.g.ponelives, 4);
}

// A fall takes two steps. The first turns fallndie into zero health and plays the scream with all
// 5 lives left; the second finds health at zero and takes the life, as any other death does.
TEST(HitsDeath, AFallScreamsThenDiesInTheNextEndStep) {
  HitsWorld t;
  World& w = t.start(t.stage());
  w.g.fallndie = 1;
  t.run(1);
  EXPECT_EQ(w.g.healthpone, 0);
  EXPECT_EQ(t.heard("HEEAHH"), 1);
  EXPECT_EQ(w.g.ponelives, 5);
  t.run(1);
  EXPECT_EQ(w.g.ponelives, 4);
  EXPECT_FALSE(t.body()->active);
}

TEST(HitsDeath, TheFallGuardCoversFormsWithoutAFallTest) {
  HitsWorld t;
  SceneDef s = t.stage();
  // This relies on the fixture stage listing the player form first; a change in that order would
  // erase something else. With no form present, health can only be emptied by something outside
  // the body.
  s.instances.erase(s.instances.begin());  // no player form at all
  World& w = t.start(s);
  w.g.fallndie = 1;
  t.run(1);
  EXPECT_EQ(w.g.healthpone, 0);
}

// The checkpoint value serves twice: it decides whether the flag is touched and which flag should
// stand after the restart.
struct RestartCase {
  double checkpoint;
  double x, y;
  friend void PrintTo(const RestartCase& c, std::ostream* os) { *os << "checkpoint " << c.checkpoint; }
};

class HitsRestart : public ::testing::TestWithParam<RestartCase> {};

TEST_P(HitsRestart, TheRestartedStagePlacesTheBody) {
  HitsWorld t;
  SceneDef s = t.stage("WARHAMMERTWO");
  s.instances.push_back(placed("FLAGRED", 3000, 860));
  World& w = t.start(s);
  if (GetParam().checkpoint == 1) {
    Instance* flag = w.first(obj::FLAGRED);
    ASSERT_NE(flag, nullptr);
    Ctx c{w, *t.body(), flag, w.g};
    touch_checkpoint_flag(c);
  }
  // Health is emptied only after the touch, because touching the flag refills it to 100 and would
  // undo the death.
  w.g.healthpone = 0;
  // One step for the death and kRestartDelay for the wait, so the stage has just restarted when
  // the body is read.
  t.run(kRestartDelay + 1);
  ASSERT_NE(t.body(), nullptr);
  EXPECT_EQ(t.body()->x, GetParam().x);
  EXPECT_EQ(t.body()->y, GetParam().y);
  EXPECT_EQ(w.exists(obj::FLAGBLAC), GetParam().checkpoint == 1);
  EXPECT_EQ(w.exists(obj::FLAGRED), GetParam().checkpoint != 1);
}

// Without the checkpoint the body returns to its placed 100, 100; with it, to the WARHAMMERTWO row
// at 9420, 860.
INSTANTIATE_TEST_SUITE_P(Checkpoint, HitsRestart,
                         ::testing::Values(RestartCase{0, 100, 100}, RestartCase{1, 9420, 860}));

struct GameOverCase {
  double continues;
  const char* goes_to;
  friend void PrintTo(const GameOverCase& c, std::ostream* os) { *os << c.continues << " continues"; }
};

class HitsGameOver : public ::testing::TestWithParam<GameOverCase> {};

TEST_P(HitsGameOver, TheLastLifeLeavesTheStageAtOnce) {
  HitsWorld t;
  t.add_exit_scenes({"CONTINUE", "PRESENTS", "AFTERPRESENTS"});
  // PRESENTS stands first in the order, as the start-up scene that a game over without continues
  // returns to.
  t.assets.scenes.set_order({"PRESENTS", "AFTERPRESENTS", "TESTSTAGE", "CONTINUE"});
  World& w = t.start(t.stage());
  w.score = 4321;
  w.g.ponelives = 1;
  w.g.unocontinue = GetParam().continues;
  w.g.coins = 77;
  w.g.healthpone = 0;
  // A single step is enough: the last life skips the kRestartDelay wait. Another step would also
  // let PRESENTS move on to the scene after it.
  t.run(1);  // the death and the lives controller in the same end step
  EXPECT_EQ(w.scene(), GetParam().goes_to);
  EXPECT_EQ(w.score, 4321) << "only the continue screen clears the score";
}

// Any amount above zero counts as a continue, so 0.5 still reaches the continue screen, while 0
// and -1 do not.
INSTANTIATE_TEST_SUITE_P(Continues, HitsGameOver,
                         ::testing::Values(GameOverCase{1, "CONTINUE"}, GameOverCase{0, "PRESENTS"},
                                           GameOverCase{0.5, "CONTINUE"}, GameOverCase{-1, "PRESENTS"}));

TEST(HitsPresents, ThePresentsStartResetsTheStateButNotTheScoreAndMovesOn) {
  HitsWorld t;
  t.add_exit_scenes({"PRESENTS", "AFTERPRESENTS"});
  t.assets.scenes.set_order({"PRESENTS", "AFTERPRESENTS"});
  // The state is spoiled in a separate scene first, so the values checked later can only come from
  // the start of PRESENTS.
  SceneDef before;
  before.name = "BEFORE";
  World& w = t.start(before);
  w.score = 990;
  w.g.ponelives = 0;
  w.g.coins = 300;
  w.g.towarhammertwo = 1;
  w.goto_scene("PRESENTS");
  t.run(1);
  EXPECT_EQ(w.scene(), "PRESENTS");
  EXPECT_EQ(w.g.ponelives, 5);
  EXPECT_EQ(w.g.coins, 0);
  EXPECT_EQ(w.g.towarhammertwo, 0);
  EXPECT_EQ(w.score, 990);
  // PRESENTS lasts one step after its start, then gives way to the next scene in the order.
  t.run(1);
  EXPECT_EQ(w.scene(), "AFTERPRESENTS");
}

// The wait is counted in steps from the controller's creation.
struct ControllerCase {
  int type;
  int steps;
  const char* goes_to;
  friend void PrintTo(const ControllerCase& c, std::ostream* os) { *os << "to " << c.goes_to; }
};

class HitsSceneControllers : public ::testing::TestWithParam<ControllerCase> {};

TEST_P(HitsSceneControllers, LeaveTheSceneAfterTheirWait) {
  HitsWorld t;
  t.add_exit_scenes({"INTRO", "PRESENTS", "AFTERPRESENTS"});
  t.assets.scenes.set_order({"PRESENTS", "AFTERPRESENTS", "INTRO"});
  World& w = t.start();
  w.create(GetParam().type, 0, 0);
  // Both sides of the limit are checked: DEATHCONTROL is still waiting after 199 steps and leaves
  // on the 200th, DEADRESET after 99 and on the 100th.
  t.run(GetParam().steps - 1);
  EXPECT_EQ(w.scene(), "TESTSCENE");
  t.run(1);
  EXPECT_EQ(w.scene(), GetParam().goes_to);
}

INSTANTIATE_TEST_SUITE_P(Controllers, HitsSceneControllers,
                         ::testing::Values(ControllerCase{obj::DEATHCONTROL, 200, "INTRO"},
                                           ControllerCase{obj::DEADRESET, 100, "PRESENTS"}));

// The whole way round with the real warrior: it touches the flag, dies, and
// the restarted stage brings it back as the warrior at the checkpoint with
// full health, beside the spent flag.
TEST(HitsRestartWarrior, AWarriorThatDiesAfterTheFlagComesBackAtTheCheckpoint) {
  test::PlayWorld t;
  t.sprite("flagred", 32, 64, 16, 64);
  t.sprite("flagblac", 32, 64, 16, 64);
  SceneDef s;
  s.name = "WARHAMMERTWO";
  // The scene is wide enough to hold the checkpoint at x 9420.
  s.width = 12000;
  s.height = 2000;
  // The flag stands 10 px from the warrior, so the first step touches it through the real
  // collision instead of a direct call.
  s.instances = {placed("MAINFLOORSOLID", 0, 500, 40, 1), placed("PLAYERDUMMY", 100, 500),
                 placed("FLAGRED", 110, 500), placed("HEALTHANDALL", 0, 0)};
  World& w = t.start(s);
  w.g.healthpone = 40;
  w.step();
  ASSERT_EQ(w.g.checkpoint, 1);
  EXPECT_EQ(w.g.healthpone, 100);
  EXPECT_TRUE(w.exists(obj::FLAGBLAC));

  w.g.healthpone = 0;
  w.step();
  EXPECT_EQ(w.g.ponelives, 4);
  // The step above was the death itself, so the full delay remains.
  t.run(kRestartDelay);
  const Instance& back = t.warrior();
  EXPECT_EQ(back.type, obj::MERCILESS);
  EXPECT_EQ(back.x, 9420);
  EXPECT_EQ(back.y, 860);
  EXPECT_TRUE(back.active);
  EXPECT_EQ(w.g.healthpone, 100);
  // hurtme at 1 is the value a warrior has when no hurt is under way, so it comes back able to be
  // hurt.
  EXPECT_EQ(w.g.hurtme, 1);
  EXPECT_EQ(w.g.ponelives, 4);
  ASSERT_TRUE(w.exists(obj::FLAGBLAC));
  // The spent flag keeps the red one's own place, 110, and not the checkpoint position the warrior
  // is moved to.
  EXPECT_EQ(w.first(obj::FLAGBLAC)->x, 110);
  EXPECT_FALSE(w.exists(obj::FLAGRED));
}

}  // namespace
}  // namespace veldra
