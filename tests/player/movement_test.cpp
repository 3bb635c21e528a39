// The first warrior's movement on small stages: landings, the step-up, the
// jump's ground tests, riding and the fast-fall halving, climbing and the
// drop, springs, water entry, throwing and the fall out of the scene.
#include <gtest/gtest.h>

#include "play_fixture.hpp"

namespace veldra {
namespace {

using test::placed;

// Solid ground 640 px wide with its top at y 500 (the warrior stands at y 500).
PlacedInstance ground(double x = 0, double width = 640) { return placed("MAINFLOORSOLID", x, 500, width / 32, 1); }
PlacedInstance body_at(double x, double y) { return placed("PLAYERDUMMY", x, y); }

struct LandingCase {
  const char* what;
  double y, vspeed;
  bool lands;
};

// A jump-through floor with its top at y 500: only a fall whose previous y
// was at most 501 lands on it; from below or from inside it never snaps.
TEST(CorePlayWarrior, JumpThroughFloorLandsOnlyFromAbove) {
  const LandingCase cases[] = {
      {"falling onto it", 497, 5, true},
      {"falling from exactly 1 px into it", 501, 2, true},
      {"rising through it from below", 530, -10, false},
      {"falling while already 9 px inside", 509, 3, false},
  };
  for (const LandingCase& c : cases) {
    test::PlayWorld t;
    t.play({placed("MAINFLOOR", 0, 500, 20, 1), body_at(100, 300)});
    Instance& s = t.warrior();
    s.y = c.y;
    s.set_vspeed(c.vspeed);
    t.w().step();
    if (c.lands) {
      EXPECT_DOUBLE_EQ(s.y, 500) << c.what;
      EXPECT_EQ(s.vspeed(), 0) << c.what;
    } else {
      EXPECT_NE(s.y, 500) << c.what;
    }
    EXPECT_EQ(t.w().g.jumpok, 1) << c.what;  // every contact re-arms the jump
  }
}

struct StepCase {
  double height;
  bool climbs;
};

TEST(CorePlayWarrior, WalkingClimbsStepsOfUpToEightPixels) {
  const StepCase cases[] = {{4, true}, {8, true}, {9, false}, {32, false}};
  for (const StepCase& c : cases) {
    test::PlayWorld t;
    t.play({ground(), placed("MAINFLOORSOLID", 112, 500 - c.height, 4, c.height / 32), body_at(100, 500)});
    t.pad().right = true;
    t.w().step();
    Instance& s = t.warrior();
    if (c.climbs) {
      EXPECT_NEAR(s.x, 111.8, 1e-9) << c.height;
      EXPECT_NEAR(s.y, 500 - c.height, 1) << c.height;
    } else {
      EXPECT_DOUBLE_EQ(s.x, 100) << c.height;
      EXPECT_DOUBLE_EQ(s.y, 500) << c.height;
    }
  }
}

TEST(CorePlayWarrior, WalkingMovesByTheWalkStepAndFacesTheWay) {
  test::PlayWorld t;
  World& w = t.play({ground(0, 2000), body_at(300, 500)});
  t.pad().left = true;
  w.step();
  EXPECT_NEAR(t.warrior().x, 300 - 11.8, 1e-9);
  EXPECT_EQ(w.g.direc, -1);
  EXPECT_EQ(w.g.still, 0);
  EXPECT_EQ(w.assets.sprites[t.warrior().sprite].name, "mercilesswalkL");
  t.pad().left = false;
  w.step();
  EXPECT_EQ(w.g.still, 1);
  EXPECT_EQ(w.assets.sprites[t.warrior().sprite].name, "mercilessL");
}

struct GroundCase {
  const char* what;
  std::vector<PlacedInstance> floors;
  double y;  // the warrior's y (feet)
  bool jumps;
};

TEST(CorePlayWarrior, JumpNeedsGroundUnderOrBeside) {
  const GroundCase cases[] = {
      {"on a jump-through floor", {placed("MAINFLOOR", 0, 500, 20, 1)}, 500, true},
      {"jump-through floor 40 px to the side", {placed("MAINFLOOR", 130, 500, 1, 1)}, 500, true},
      {"jump-through floor 70 px to the side", {placed("MAINFLOOR", 170, 500, 1, 1)}, 500, false},
      {"solid floor 10 px to the side", {placed("MAINFLOORSOLID", 112, 500, 1, 1)}, 500, true},
      {"solid floor 20 px to the side", {placed("MAINFLOORSOLID", 122, 500, 1, 1)}, 500, false},
      {"on solid ground", {ground()}, 500, true},
      {"feet in a moving floor", {placed("MOVINGFLOOR", 60, 500)}, 502, true},
      {"in the air", {}, 300, false},
  };
  for (const GroundCase& c : cases) {
    test::PlayWorld t;
    std::vector<PlacedInstance> scene = c.floors;
    scene.push_back(body_at(100, c.y));
    World& w = t.play(scene);
    t.pad().button[1] = true;
    w.step();
    if (c.jumps) {
      EXPECT_LT(t.warrior().vspeed(), -15) << c.what;
    } else {
      EXPECT_GE(t.warrior().vspeed(), 0) << c.what;
    }
    EXPECT_EQ(w.g.jumpok, 0) << c.what;  // the press is spent either way
    EXPECT_EQ(w.g.jump, 1) << c.what;
  }
}

TEST(CorePlayWarrior, JumpSpentInTheAirReturnsOnlyWithALanding) {
  test::PlayWorld t;
  World& w = t.play({placed("MAINFLOOR", 0, 500, 20, 1), body_at(100, 420)});
  t.pad().button[1] = true;
  w.step();
  EXPECT_EQ(w.g.jumpok, 0);
  EXPECT_GE(t.warrior().vspeed(), 0);
  for (int i = 0; i < 30 && t.warrior().y != 500; ++i) w.step();  // fall, holding the button
  ASSERT_DOUBLE_EQ(t.warrior().y, 500);
  EXPECT_EQ(w.g.jumpok, 1);
  w.step();  // still held: the landing re-armed it, and the floor is under the feet
  EXPECT_LT(t.warrior().vspeed(), -15);
}

struct FallCase {
  double vspeed;
  double after;  // vertical speed after the step (gravity 0.88 added by the motion)
};

TEST(CorePlayWarrior, FastFallOntoAMovingFloorIsHalved) {
  const FallCase cases[] = {{10, 5.88}, {6, 6.88}, {4, 4.88}};
  for (const FallCase& c : cases) {
    test::PlayWorld t;
    t.play({placed("MOVINGFLOOR", 60, 500), body_at(100, 495)});
    Instance& s = t.warrior();
    s.set_vspeed(c.vspeed);
    t.w().step();
    EXPECT_NEAR(s.vspeed(), c.after, 1e-9) << c.vspeed;
  }
}

TEST(CorePlayWarrior, RiderIsHeldOnThePlatformAndCarried) {
  test::PlayWorld t;
  World& w = t.play({placed("HMOVLIGHTFLOOR", 60, 500), body_at(100, 502)});
  Instance& s = t.warrior();
  Instance* floor = w.first(obj::HMOVLIGHTFLOOR);
  ASSERT_NE(floor, nullptr);
  for (int i = 0; i < 10; ++i) w.step();
  EXPECT_NEAR(s.x - floor->x, 40, 1e-9);
  EXPECT_NEAR(s.y, 502, 1);
  EXPECT_EQ(s.gravity, 0.88);  // the later ridden kinds see no floor under the feet
}

TEST(CorePlayWarrior, ClimbUpHoldAndDrop) {
  test::PlayWorld t;
  World& w = t.play({ground(), placed("CLIMBZONE", 84, 244, 1, 8), body_at(100, 500)});
  Instance& s = t.warrior();
  t.pad().up = true;
  w.step();
  EXPECT_EQ(w.g.hanged, 1);
  EXPECT_DOUBLE_EQ(s.y, 492);
  EXPECT_EQ(w.assets.sprites[s.sprite].name, "mercilessclimb");
  t.pad().up = false;
  for (int i = 0; i < 5; ++i) w.step();
  EXPECT_DOUBLE_EQ(s.y, 492);  // hanging: no gravity
  EXPECT_EQ(s.image_index, 0);
  EXPECT_EQ(w.assets.sprites[s.sprite].name, "mercilessclimb");
  t.pad().button[1] = true;
  w.step();
  EXPECT_EQ(w.g.hanged, 0);
  t.pad().button[1] = false;
  for (int i = 0; i < 10; ++i) w.step();
  EXPECT_NEAR(s.y, 500, 1);  // fell back onto the ground
}

// A zone reaching above a floor's top lets the climber step over onto the floor.
TEST(CorePlayWarrior, ClimbOverOntoAHighFloor) {
  test::PlayWorld t;
  World& w = t.play({ground(), placed("CLIMBZONE", 84, 200, 1, 300.0 / 32), placed("MAINFLOOR", 116, 300, 10, 1),
                     body_at(100, 500)});
  Instance& s = t.warrior();
  t.pad().up = true;
  for (int i = 0; i < 40 && s.y > 296; ++i) w.step();
  t.pad().up = false;
  t.pad().right = true;
  for (int i = 0; i < 4; ++i) w.step();
  t.pad().right = false;
  for (int i = 0; i < 10; ++i) w.step();
  EXPECT_EQ(w.g.hanged, 0);
  EXPECT_DOUBLE_EQ(s.y, 300);
  EXPECT_GT(s.x, 116);
}

TEST(CorePlayWarrior, ClimbingNeverEntersASolid) {
  test::PlayWorld t;
  World& w = t.play({ground(), placed("CLIMBZONE", 84, 244, 1, 8), body_at(100, 500)});
  w.g.hanged = 1;
  t.pad().down = true;
  w.step();
  EXPECT_DOUBLE_EQ(t.warrior().y, 500);
}

TEST(CorePlayWarrior, SpringLaunchesAndRearmsTheJump) {
  test::PlayWorld t;
  World& w = t.play({ground(), placed("SPRINGPAD", 84, 484), body_at(100, 500)});
  w.g.jumpok = 0;
  w.step();
  EXPECT_EQ(t.warrior().vspeed(), -26);
  EXPECT_EQ(w.g.jumpok, 1);
  EXPECT_TRUE(t.heard("CPURUSH"));
}

TEST(CorePlayWarrior, WaterEntrySplashesOnceTheStepAfterContact) {
  test::PlayWorld t;
  World& w = t.play({ground(), placed("GODWATERS", 64, 460, 2, 2), body_at(100, 500)});
  w.step();
  EXPECT_EQ(w.g.inwater, 1);
  EXPECT_FALSE(t.heard("SPLASH"));
  w.step();
  EXPECT_TRUE(t.heard("SPLASH"));
  EXPECT_EQ(w.g.stopsplashing, 1);
  w.step();
  EXPECT_FALSE(t.heard("SPLASH"));
}

// The zone turns the gravity upward; the riding test of the next step sets
// its strength back to 0.88 but leaves the direction to the next creation.
TEST(CorePlayWarrior, GravityUpZoneTurnsTheGravityUp) {
  test::PlayWorld t;
  World& w = t.play({placed("GRAVITYUPZONE", 84, 300, 1, 4), body_at(100, 400)});
  Instance& s = t.warrior();
  w.step();
  EXPECT_EQ(s.gravity, 1);
  EXPECT_EQ(s.gravity_direction, 90);
  w.step();
  w.step();
  EXPECT_LT(s.vspeed(), 0);  // pulled up
  w.change(s, obj::MERCILESS, true);
  EXPECT_EQ(s.gravity_direction, 270);
}

struct ThrowCase {
  double direc;
  int thrown;  // -1: nothing
  double hspeed;
};

TEST(CorePlayWarrior, ThrowFollowsTheFacing) {
  const ThrowCase cases[] = {{1, 880, 30}, {-1, 881, -30}, {0, -1, 0}};
  for (const ThrowCase& c : cases) {
    test::PlayWorld t;
    World& w = t.play({ground(), body_at(300, 500)});
    w.g.direc = c.direc;
    t.pad().button[2] = true;
    w.step();
    Instance* ball = w.first(880);
    if (c.thrown < 0) {
      EXPECT_EQ(ball, nullptr);
      EXPECT_EQ(w.g.okshoot, 1);
      continue;
    }
    ASSERT_NE(ball, nullptr) << c.direc;
    EXPECT_EQ(ball->type, c.thrown);
    EXPECT_NEAR(ball->hspeed(), c.hspeed, 1e-9);
    EXPECT_NEAR(ball->x, 300 + c.hspeed, 1e-9);  // it has made its first move
    EXPECT_NEAR(ball->y, 480, 1e-9);
    EXPECT_TRUE(t.heard("LAZER"));
    EXPECT_EQ(t.warrior().alarm[1], 20);
    EXPECT_EQ(w.assets.sprites[t.warrior().sprite].name, c.direc > 0 ? "mercilessshootR" : "mercilessshootL");
  }
}

// A fall out of the scene screams and empties the health in one end step and
// costs the life in the next; a health death costs it at once.
TEST(CorePlayWarrior, FallingOutCostsTheLifeOneStepAfterAHealthDeath) {
  test::PlayWorld t;
  World& w = t.play({body_at(100, 1100)}, 0, 2000, 1000);
  Instance* s = &t.warrior();
  w.step();
  EXPECT_EQ(w.g.fallndie, 1);
  EXPECT_EQ(w.g.healthpone, 0);
  EXPECT_EQ(w.g.ponelives, 5);
  EXPECT_TRUE(w.exists(obj::ISCREAM));
  w.step();
  EXPECT_EQ(w.g.ponelives, 4);
  EXPECT_TRUE(w.exists(obj::TIMETODIE));
  EXPECT_FALSE(s->active);

  test::PlayWorld h;
  World& hw = h.play({ground(), body_at(100, 500)});
  hw.g.healthpone = 0;
  hw.step();
  EXPECT_EQ(hw.g.ponelives, 4);
}

}  // namespace
}  // namespace veldra
