// The frozen player: the warrior turned to ice stands 80 steps on the floors,
// thaws at the cost of one hit and comes back as the warrior of `pone`.
#include <gtest/gtest.h>

#include "../enemies/kinds_fixture.hpp"
#include "player/hits_objects.hpp"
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
  FreezeWorld() { type(kIceShot, "ICESHOT").sprite("shot").collide(obj::PLAYERDUMMY, ice_shot_touch); }
  // Freezes the warrior where it is, as a shot's touch does.
  Instance& freeze() {
    Instance& s = warrior();
    w().change(s, obj::ICEDPONE, true);
    return s;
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

}  // namespace
}  // namespace veldra
