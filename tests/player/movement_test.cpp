// The first warrior's movement on small stages: landings, the step-up, the
// jump's ground tests, riding and the fast-fall halving, climbing and the
// drop, springs, water entry, throwing and the fall out of the scene.
#include <gtest/gtest.h>

#include "play_fixture.hpp"
#include "stage/effects.hpp"
#include "stage/objects.hpp"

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
  EXPECT_EQ(s.gravity, 0) << "the ridden kinds tested after the one held leave the gravity off";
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
  // Hanging still, the standing sprite replaces the climbing one; never turned, it faces right.
  EXPECT_EQ(w.assets.sprites[s.sprite].name, "mercilessR");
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

struct WaterCase {
  const char* what;
  std::vector<const char*> zones;  // placed over the warrior's origin
  bool splashes;
  int blend;
  int splash;  // the splash made, 0 for none
};

// The entry (seen the step after the contact) by the kind of water at the
// warrior's origin: the red waters and the blood fall tint it.
TEST(CorePlayWarrior, WaterEntryByKind) {
  constexpr int kWhite = 0xFFFFFF, kRed = bgr(64, 0, 0);
  const WaterCase cases[] = {
      {"clear water", {"GODWATERS"}, true, kWhite, stage::WATERSPLASH},
      {"ice water", {"WATERICEE"}, true, kWhite, stage::WATERSPLASH},
      {"red water", {"REDWATERS"}, true, kRed, stage::BLOODSPLASH},
      {"blood fall in ice water", {"FALLOBLOOD", "WATERICEE"}, true, kRed, stage::WATERSPLASH},
      {"blood fall in clear water", {"FALLOBLOOD", "GODWATERS"}, true, kWhite, stage::WATERSPLASH},
      {"blood fall alone", {"FALLOBLOOD"}, false, kWhite, 0},
  };
  for (const WaterCase& c : cases) {
    test::PlayWorld t;
    t.sprite("redwaterzone", 32, 32);
    for (const char* s : {"watersplash", "bloodsplash"}) t.sprite(s, 32, 32, 16, 32, 5);
    stage::install_effects(t.assets);
    std::vector<PlacedInstance> scene = {ground(), body_at(100, 500)};
    for (const char* z : c.zones) scene.push_back(placed(z, 64, 460, 2, 2));
    World& w = t.play(scene);
    w.step();
    w.step();
    EXPECT_EQ(t.heard("SPLASH"), c.splashes) << c.what;
    EXPECT_EQ(w.g.stopsplashing, c.splashes ? 1 : 0) << c.what;
    EXPECT_EQ(t.warrior().image_blend, c.blend) << c.what;
    for (int splash : {stage::WATERSPLASH, stage::BLOODSPLASH})
      EXPECT_EQ(w.count(splash), splash == c.splash ? 1 : 0) << c.what;
  }
}

struct SparkCase {
  double direc, hurtme;
  bool hurt;
};

// The bat fence's spark hurts a warrior that has turned and can be hurt.
TEST(CorePlayWarrior, SparkHurtsOnlyATurnedWarriorThatCanBeHurt) {
  const SparkCase cases[] = {{1, 1, true}, {-1, 1, true}, {0, 1, false}, {1, 0, false}};
  for (const SparkCase& c : cases) {
    test::PlayWorld t;
    if (!t.assets.types.defined(obj::ELECTRIC)) t.type(obj::ELECTRIC, "ELECTRIC").sprite("climbzone");
    World& w = t.play({ground(), placed("ELECTRIC", 84, 460), body_at(100, 500)});
    w.g.direc = c.direc;
    w.g.hurtme = c.hurtme;
    w.step();
    EXPECT_EQ(w.exists(obj::HURTBIG), c.hurt) << c.direc << " " << c.hurtme;
    EXPECT_EQ(w.g.hurtme, c.hurt ? 0 : c.hurtme) << c.direc << " " << c.hurtme;
  }
}

// The zone turns the gravity upward until the next riding test, which sets
// strength and direction back: a warrior out of the zone falls again.
TEST(CorePlayWarrior, GravityUpZoneTurnsTheGravityUpUntilTheNextRidingTest) {
  test::PlayWorld t;
  World& w = t.play({placed("GRAVITYUPZONE", 84, 300, 1, 4), body_at(100, 400)});
  Instance& s = t.warrior();
  w.step();
  EXPECT_EQ(s.gravity, 1);
  EXPECT_EQ(s.gravity_direction, 90);
  s.x = 400;  // out of the zone
  const double before = s.vspeed();
  w.step();
  EXPECT_EQ(s.gravity, 0.88);
  EXPECT_EQ(s.gravity_direction, 270);
  EXPECT_NEAR(s.vspeed(), before + 0.88, 1e-9) << "pulled down again";
}

struct SpriteCase {
  const char* what;
  double direc;
  bool hanging;
  bool up, right, a;  // held this step
  const char* shown;
};

// The sprite the player sees after one step: the last one the step sets.
TEST(CorePlayWarrior, SpriteShownFollowsTheStepOrder) {
  const SpriteCase cases[] = {
      {"never turned, at rest", 0, false, false, false, false, "mercilessR"},
      {"never turned, jumping with no direction held", 0, false, false, false, true, "mercilessR"},
      {"never turned, hanging still", 0, true, false, false, false, "mercilessR"},
      {"facing right, at rest", 1, false, false, false, false, "mercilessR"},
      {"walking right into a jump", 1, false, false, true, true, "mercilessflipR"},
      {"jumping with no direction held", -1, false, false, false, true, "mercilessL"},
      {"climbing up", 1, true, true, false, false, "mercilessclimb"},
      {"hanging still, facing right", 1, true, false, false, false, "mercilessR"},
  };
  for (const SpriteCase& c : cases) {
    test::PlayWorld t;
    World& w = t.play({ground(), placed("CLIMBZONE", 84, 372, 1, 4), body_at(100, c.hanging ? 450 : 500)});
    w.g.direc = c.direc;
    w.g.hanged = c.hanging ? 1 : 0;
    t.pad().up = c.up;
    t.pad().right = c.right;
    t.pad().button[1] = c.a;
    w.step();
    EXPECT_EQ(w.assets.sprites[t.warrior().sprite].name, c.shown) << c.what;
  }
}

// Every form stores view 0's port as the rest position a quake's end returns
// to; one created while a quake shakes the port keeps the rest stored before.
TEST(CorePlayWarrior, CreationStoresTheShakeRestOutsideAQuake) {
  for (bool quaking : {false, true}) {
    test::PlayWorld t;
    if (!t.assets.types.defined(stage::CONTROLQUAKE)) t.type(stage::CONTROLQUAKE, "CONTROLQUAKE");
    World& w = t.play({ground(), body_at(100, 500)});
    const double rest_x = w.g.defaultshake_x, rest_y = w.g.defaultshake_y;
    if (quaking) w.create(stage::CONTROLQUAKE, 0, 0);
    w.views[0].port_x = rest_x + 17;
    w.views[0].port_y = rest_y + 9;
    w.change(t.warrior(), obj::MERCILESS, true);  // the end of a slash
    EXPECT_EQ(w.g.defaultshake_x, quaking ? rest_x : rest_x + 17) << quaking;
    EXPECT_EQ(w.g.defaultshake_y, quaking ? rest_y : rest_y + 9) << quaking;
  }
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
