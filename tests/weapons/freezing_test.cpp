// The frozen player: the warrior turned to ice stands 80 steps on the floors,
// thaws at the cost of one hit and comes back as the warrior of `pone`.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../enemies/kinds_fixture.hpp"
#include "enemies/shot_objects.hpp"
#include "enemies/shots.hpp"
#include "player/hits_objects.hpp"
#include "state/game_state.hpp"
#include "weapons/freezing.hpp"

namespace veldra {
namespace {

using test::placed;

constexpr int kIceShot = 31950;

// An ice shot as the enemy shots will make it: it freezes the player body it
// touches while the hurt gate is open, and is used up.
void ice_shot_touch(Ctx& c) {
  if (c.g.hurtme != 1) return;
  c.w.change(*c.other, obj::ICEDPONE, true);
  c.w.destroy(c.self);
}

struct FreezeWorld : test::KindsWorld {
  FreezeWorld() {
    type(kIceShot, "ICESHOT").sprite("shot").collide(obj::PLAYERDUMMY, ice_shot_touch);
    install_shots(assets);
  }
  // Freezes the warrior where it is, as a shot's touch does.
  Instance& freeze() {
    Instance& s = warrior();
    w().change(s, obj::ICEDPONE, true);
    return s;
  }
  // Freezes it by the enemies' own ice ball, which keeps the form it froze.
  Instance& freeze_by_ice_ball() {
    Instance& s = warrior();
    w().create(obj::ICEBALLSPFIVE, s.x, s.y - 32);
    w().step();
    return s;
  }
  // Steps until the instance is no longer a freeze form; the steps taken.
  int run_until_thawed(const Instance& s) {
    int steps = 0;
    while ((s.type == obj::ICEDPONE || s.type == obj::ICEBREAKER) && steps < 300) {
      w().step();
      ++steps;
    }
    return steps;
  }
};

struct FloorCase {
  const char* floor;
  double floor_y, stands_at;  // the block's y once it stands
};

TEST(Freezing, TheBlockStopsFallsOntoTheFloorAndThawsAfterEightySteps) {
  const FloorCase cases[] = {{"MAINFLOOR", 500, 502}, {"MAINFLOORSOLID", 500, 500}};
  for (const FloorCase& c : cases) {
    FreezeWorld t;
    World& w = t.play({placed(c.floor, 0, c.floor_y, 20, 1), placed("PLAYERDUMMY", 100, 300)});
    Instance& s = t.warrior();
    s.set_motion(0, 10);
    t.freeze();
    EXPECT_EQ(s.type, obj::ICEDPONE);
    EXPECT_EQ(s.hspeed(), 0) << c.floor;
    t.run(kFrozenSteps - 1);
    EXPECT_EQ(s.type, obj::ICEDPONE) << c.floor;
    EXPECT_DOUBLE_EQ(s.y, c.stands_at) << c.floor;
    EXPECT_DOUBLE_EQ(s.x, 100) << c.floor;
    t.run(1);
    EXPECT_EQ(s.type, obj::ICEBREAKER) << c.floor;
    EXPECT_EQ(w.count(obj::HURTS), 1) << c.floor;
    EXPECT_EQ(w.g.hurtme, 0) << c.floor;
    EXPECT_TRUE(t.heard("SHATTER")) << c.floor;
  }
}

struct ThawCase {
  double pone;
  int warrior;
};

// The thaw costs one hit of 10, clears the tint and brings back the warrior
// of `pone`, whose creation reopens the gate; view 0 follows it.
TEST(Freezing, TheThawCostsOneHitAndRestoresTheWarriorOfPone) {
  const ThawCase cases[] = {{0, 1413}, {1, 1416}};
  for (const ThawCase& c : cases) {
    FreezeWorld t;
    World& w = t.play({placed("MAINFLOORSOLID", 0, 500, 20, 1), placed("PLAYERDUMMY", 100, 500)}, c.pone);
    Instance& s = t.warrior();
    s.image_speed = 0.25;  // a slow pose does not slow the thaw
    t.freeze();
    s.image_blend = bgr(255, 0, 0);
    int steps = 0;
    while (s.type != c.warrior && steps < 200) {
      w.step();
      ++steps;
    }
    ASSERT_EQ(s.type, c.warrior) << c.pone;
    EXPECT_EQ(steps, kFrozenSteps + 7) << "the thaw plays its eight frames from the step it begins";
    t.run(60);
    EXPECT_EQ(w.g.healthpone, 90) << "one hit, once";
    EXPECT_EQ(w.g.hurtme, 1);
    EXPECT_EQ(s.image_blend, 0xFFFFFF);
    EXPECT_EQ(w.views[0].follow, c.warrior);
  }
}

// The block is not the player body: an ice shot lying on it all along
// neither refreezes it nor is used up, and the thaw keeps its time.
TEST(Freezing, AFrozenPlayerIsNotRefrozen) {
  FreezeWorld t;
  World& w = t.play({placed("MAINFLOORSOLID", 0, 500, 20, 1), placed("PLAYERDUMMY", 100, 500)});
  Instance& s = t.freeze();
  Instance& shot = *w.create(kIceShot, s.x - 8, s.y - 40);
  for (int i = 0; i < kFrozenSteps; ++i) {
    shot.x = s.x - 8, shot.y = s.y - 40;
    w.step();
  }
  EXPECT_EQ(s.type, obj::ICEBREAKER);
  EXPECT_TRUE(shot.alive);
}

// A block frozen over a pit falls out of the scene and still thaws.
TEST(Freezing, ThawsEvenOutsideTheScene) {
  FreezeWorld t;
  World& w = t.play({placed("PLAYERDUMMY", 100, 900)}, 0, 2000, 1000);
  Instance& s = t.freeze();
  t.run(kFrozenSteps);
  EXPECT_GT(s.y - 64, w.scene_height()) << "wholly below the scene";
  EXPECT_TRUE(s.alive);
  EXPECT_EQ(s.type, obj::ICEBREAKER);
}

// A shot meeting the warrior while the gate is shut does nothing and flies on.
TEST(Freezing, AnIceShotWithTheGateShutIsNotUsedUp) {
  FreezeWorld t;
  World& w = t.play({placed("MAINFLOORSOLID", 0, 500, 20, 1), placed("PLAYERDUMMY", 100, 500)});
  w.step();
  w.g.hurtme = 0;
  Instance& shot = *w.create(kIceShot, 92, 460);
  w.step();
  EXPECT_TRUE(shot.alive);
  EXPECT_EQ(t.warrior().type, 1413);
  w.g.hurtme = 1;
  w.step();
  EXPECT_FALSE(shot.alive);
  EXPECT_EQ(w.count(obj::ICEDPONE), 1);
}

// Wherever the block stands or falls, it is a block for exactly 80 steps.
TEST(Freezing, TheBlockLastsEightyStepsWhereverItIs) {
  struct Where {
    const char* what;
    std::vector<PlacedInstance> scene;
  };
  const Where cases[] = {
      {"on a jump-through floor", {placed("MAINFLOOR", 0, 500, 20, 1), placed("PLAYERDUMMY", 100, 502)}},
      {"on a solid floor", {placed("MAINFLOORSOLID", 0, 500, 20, 1), placed("PLAYERDUMMY", 100, 500)}},
      {"in mid-air, falling", {placed("PLAYERDUMMY", 100, 100)}},
      {"on a floor that moves away", {placed("MOVINGFLOOR", 60, 500), placed("PLAYERDUMMY", 100, 502)}},
  };
  for (const Where& c : cases) {
    FreezeWorld t;
    World& w = t.play(c.scene, 0, 2000, 4000);
    Instance& s = t.freeze_by_ice_ball();
    ASSERT_EQ(s.type, obj::ICEDPONE) << c.what;
    t.run(kFrozenSteps - 1);
    EXPECT_EQ(s.type, obj::ICEDPONE) << c.what;
    t.run(1);
    EXPECT_EQ(s.type, obj::ICEBREAKER) << c.what;
    EXPECT_EQ(w.count(obj::HURTS), 1) << c.what;
  }
}

// A thaw that takes the last health kills the player only once the warrior
// is back: the death test is the warrior's own end step.
TEST(Freezing, HealthGoneInTheThawKillsOnlyTheReturnedWarrior) {
  FreezeWorld t;
  World& w = t.play({placed("MAINFLOORSOLID", 0, 500, 20, 1), placed("PLAYERDUMMY", 100, 500)});
  w.g.healthpone = 10;
  const double lives = w.g.ponelives;
  Instance& s = t.freeze_by_ice_ball();
  t.run(kFrozenSteps + 2);
  ASSERT_EQ(s.type, obj::ICEBREAKER);
  EXPECT_LE(w.g.healthpone, 0);
  EXPECT_EQ(w.count(obj::TIMETODIE), 0) << "no warrior, no death test";
  EXPECT_EQ(w.g.ponelives, lives);
  t.run_until_thawed(s);
  ASSERT_EQ(s.type, obj::MERCILESS);
  EXPECT_EQ(w.count(obj::TIMETODIE), 0) << "the warrior's first end step is still to come";
  t.run(1);
  EXPECT_EQ(w.count(obj::TIMETODIE), 1);
  EXPECT_EQ(w.g.ponelives, lives - 1);
}

// The thaw returns the warrior `pone` names when it ends. Where `pone` names
// none, or one not in the game yet, the form frozen comes back; a block
// nobody froze (placed, or a value no body form holds) becomes the bare body.
TEST(Freezing, TheThawReturnsTheWarriorOfPoneOrTheFormFrozen) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    double pone_at_start, pone_at_thaw;
    bool by_ice_ball;  // else the block is made directly, keeping no form or a foreign one
    double kept;       // set on a block made directly; NaN: nothing kept
    int returns;
  };
  const Case cases[] = {
      {"pone 0", 0, 0, true, kNaN, obj::MERCILESS},
      {"pone 1", 1, 1, true, kNaN, obj::MERCILESSALT},
      {"pone read when the thaw ends", 0, 1, true, kNaN, obj::MERCILESSALT},
      {"an index not built yet", 1, 7, true, kNaN, obj::MERCILESSALT},
      {"past the table", 1, 46, true, kNaN, obj::MERCILESSALT},
      {"below the table", 1, -1, true, kNaN, obj::MERCILESSALT},
      {"not a whole index", 1, 2.5, true, kNaN, obj::MERCILESSALT},
      {"nothing kept", 1, 46, false, kNaN, obj::PLAYERDUMMY},
      {"a kept value that is no body form", 1, 46, false, obj::ICEDENEMY, obj::PLAYERDUMMY},
      {"a kept value that is no type", 1, 46, false, 1e300, obj::PLAYERDUMMY},
  };
  for (const Case& c : cases) {
    FreezeWorld t;
    World& w = t.play({placed("MAINFLOORSOLID", 0, 500, 20, 1), placed("PLAYERDUMMY", 100, 500)}, c.pone_at_start);
    Instance& s = c.by_ice_ball ? t.freeze_by_ice_ball() : t.freeze();
    if (!std::isnan(c.kept)) s.set_var(var_key(obj::kFrozenFromValue), c.kept);
    ASSERT_EQ(s.type, obj::ICEDPONE) << c.what;
    w.g.pone = c.pone_at_thaw;
    t.run_until_thawed(s);
    EXPECT_EQ(s.type, c.returns) << c.what;
    EXPECT_EQ(w.g.hurtme, 1) << c.what;
    EXPECT_EQ(w.views[0].follow, c.returns) << c.what;
  }
}

// While the player is a block no player body exists: what reads its
// position waits, and view 0 stays where it last looked.
TEST(Freezing, WhileFrozenTheReadersOfThePlayerWait) {
  FreezeWorld t;
  World& w = t.play({placed("MAINFLOORSOLID", 0, 500, 80, 1), placed("PLAYERDUMMY", 1000, 500)});
  w.views_enabled = true;
  w.views[0] = View{.visible = true, .x = 0, .y = 0, .w = 640, .h = 480, .hborder = 280, .vborder = 200};
  w.views[0].follow = obj::MERCILESS;
  w.step();
  const double view_x = w.views[0].x;
  Instance& s = t.freeze_by_ice_ball();
  w.g.ptwodead = 1;
  w.create(obj::TWOPLAYEREVIVE, 0, 0);
  Instance& soul = *w.create(obj::SOULPROP, 400, 300);
  t.run(kFrozenSteps - 2);
  ASSERT_EQ(s.type, obj::ICEDPONE);
  EXPECT_EQ(w.count(obj::PLAYERDUMMYTWO), 0) << "the revive finds no body and makes none";
  EXPECT_DOUBLE_EQ(soul.x, 400);
  EXPECT_DOUBLE_EQ(soul.y, 300);
  EXPECT_DOUBLE_EQ(w.views[0].x, view_x);
  t.run_until_thawed(s);
  t.run(1);
  EXPECT_GT(soul.x, 400) << "the soul makes for the warrior again";
}

// The shatter plays its animation through from the first frame, even from a
// block whose animation was stopped, and then sets `ptwodead` for good: a
// later shatter, a new game's reset and the revive leave it at 1. The second
// player the revive makes is no player body.
TEST(FrozenEnemyShatter, SetsPtwodeadForGoodAndTheSecondPlayerIsNoBody) {
  FreezeWorld t;
  World& w = t.play({placed("MAINFLOORSOLID", 0, 500, 20, 1), placed("PLAYERDUMMY", 100, 500)});
  w.step();
  Instance& block = *w.create(obj::ICEDENEMY, 100, 470);
  block.image_index = 0.5;
  block.image_speed = 0;
  w.step();
  ASSERT_EQ(block.type, obj::ICEBREAKERTONONE);
  EXPECT_EQ(w.g.ptwodead, 0) << "set when the shatter ends";
  const int id = block.id;
  t.run(4);
  EXPECT_FALSE(w.find(id));
  EXPECT_EQ(w.g.ptwodead, 1);

  presents_reset(w.g);
  EXPECT_EQ(w.g.ptwodead, 1) << "the game-state reset leaves it";
  w.create(obj::TWOPLAYEREVIVE, 0, 0);
  t.run(61);
  EXPECT_EQ(w.count(obj::PLAYERDUMMYTWO), 1);
  EXPECT_FALSE(w.types().is_a(obj::PLAYERDUMMYTWO, obj::PLAYERDUMMY));
  EXPECT_EQ(w.count(obj::PLAYERDUMMY), 1);
  EXPECT_EQ(w.g.ptwodead, 1);
}

// Neither freeze form counts as the player body, so the body's end-step
// death test, its scene-start change and its pickups are not theirs.
TEST(Freezing, TheFreezeFormsAreNoPlayerBody) {
  FreezeWorld t;
  t.play({placed("PLAYERDUMMY", 100, 500)});
  for (int form : {obj::ICEDPONE, obj::ICEBREAKER}) {
    EXPECT_FALSE(t.w().types().is_a(form, obj::PLAYERDUMMY)) << form;
    EXPECT_EQ(t.w().types()[form].handler(Ev::EndStep), nullptr) << form;
    EXPECT_EQ(t.w().types()[form].handler(Ev::SceneStart), nullptr) << form;
  }
}

}  // namespace
}  // namespace veldra
