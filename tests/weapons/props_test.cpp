// The remains a weapon's work leaves: the vanishing remains, the stuck axe,
// the soul and the walking vampire remains.
#include <gtest/gtest.h>

#include <cmath>

#include "partners_fixture.hpp"
#include "support/shipped_assets.hpp"
#include "engine/draw.hpp"
#include "weapons/props.hpp"
#include "weapons/thrown_rows.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {
namespace {

using test::placed;

constexpr double kFloorTop = 500;

struct PropsWorld : test::PartnersWorld {
  PropsWorld() { define_thrown_rows(assets, {obj::WEAPONaxeR, obj::WEAPONaxeL}); }
  // A wide solid ground, the warrior far to the left, and what the case adds.
  World& stage(std::vector<PlacedInstance> more = {}) {
    std::vector<PlacedInstance> all = {placed("MAINFLOORSOLID", 0, kFloorTop, 120, 1),
                                       placed("PLAYERDUMMY", 60, kFloorTop)};
    all.insert(all.end(), more.begin(), more.end());
    return play(std::move(all), 0, 4000, 1000);
  }
};

// ---- vanishing remains ----

TEST(VanishingKill, IsWorthTwoHundredAHundredOfThemFromTheRemains) {
  PropsWorld t;
  World& w = t.stage();
  w.step();
  const long long before = w.score;
  t.make(150, 600, 300);
  t.weapon(608, 308, obj::WMDISAPPEAR);
  w.step();
  ASSERT_EQ(w.count(obj::DISAPPEARPROP), 1);
  EXPECT_EQ(w.score - before, 200);
  t.run(10);
  EXPECT_EQ(w.count(obj::DISAPPEARPROP), 0) << "gone at the end of its animation";
  EXPECT_EQ(w.score - before, 200);
}

// ---- the walking remains ----

// Walks right at 6; a turn marker sets 12 its way at every touch; the enemy
// wall reverses it at the speed it has. Each case watches 40 steps: the
// speeds seen after the first marker, and whether the wall turned it.
TEST(WalkingRemains, WalkAtSixRunAtTwelveFromAMarkerAndKeepTheirSpeedAtAWall) {
  struct Case {
    const char* what;
    const char* marker;  // at x 1020; nullptr: none
    bool wall;           // at x 1100
    double speed_after;  // every step from the first marker on (6 without one)
    bool walks_left;     // at some step
  };
  const Case cases[] = {
      {"no marker", nullptr, false, 6, false},
      {"the wall at 6", nullptr, true, 6, true},
      {"the right marker", "TURNRIGHTMARK", false, 12, false},
      {"the left marker", "TURNLEFTMARK", false, 12, true},
      {"the right marker, then the wall at 12", "TURNRIGHTMARK", true, 12, true},
  };
  for (const Case& c : cases) {
    PropsWorld t;
    std::vector<PlacedInstance> more;
    if (c.marker) more.push_back(placed(c.marker, 1020, kFloorTop - 64));
    if (c.wall) more.push_back(placed("ENEMYWALL", 1100, kFloorTop - 64));
    World& w = t.stage(more);
    Instance& remains = *w.create(obj::BLOODGOREPROP, 1000, kFloorTop);
    EXPECT_DOUBLE_EQ(remains.hspeed(), 6) << c.what;
    bool marked = false, went_left = false;
    for (int i = 0; i < 40; ++i) {
      // The step shows the walk it begins with; a contact later in the step turns it.
      const char* sprite = remains.hspeed() > 0 ? "vampkillWalkR" : "vampkillWalkL";
      w.step();
      EXPECT_EQ(remains.sprite, w.sprites().find(sprite)) << c.what << " " << i;
      marked = marked || std::abs(remains.hspeed()) != 6;
      if (marked || !c.marker) {
        EXPECT_DOUBLE_EQ(std::abs(remains.hspeed()), c.speed_after) << c.what << " " << i;
      }
      went_left = went_left || remains.hspeed() < 0;
      EXPECT_DOUBLE_EQ(remains.y, kFloorTop) << c.what << ": it walks on the floor";
    }
    EXPECT_EQ(marked, c.marker != nullptr) << c.what;
    EXPECT_EQ(went_left, c.walks_left) << c.what;
  }
}

TEST(WalkingRemains, BurstIntoADarkRedPuffWorthAHundredAtStepEighty) {
  PropsWorld t;
  World& w = t.stage();
  w.step();
  const long long before = w.score;
  const int id = w.create(obj::BLOODGOREPROP, 1000, kFloorTop)->id;
  t.run(kRemainsSteps - 1);
  ASSERT_TRUE(w.find(id));
  EXPECT_EQ(w.score, before);
  t.run(1);
  EXPECT_FALSE(w.find(id));
  EXPECT_EQ(w.score - before, kRemainsScore);
  bool puff = false;
  for (const ParticleBurst& b : w.particles.bursts)
    puff = puff || (b.kind == BurstKind::Smoke && b.size == BurstSize::Medium && b.color == bgr(128, 0, 0) && b.above);
  EXPECT_TRUE(puff);
}

// ---- the soul ----

TEST(Soul, FliesAtTheWarriorAtTwelveAndScoresOnce) {
  PropsWorld t;
  World& w = t.stage();
  w.step();
  const long long before = w.score;
  Instance& soul = *w.create(obj::SOULPROP, 460, kFloorTop - 300);
  const int id = soul.id;
  w.step();
  EXPECT_NEAR(soul.speed(), kSoulSpeed, 1e-9);
  EXPECT_LT(soul.hspeed(), 0);
  EXPECT_GT(soul.vspeed(), 0);
  t.run(60);
  EXPECT_FALSE(w.find(id));
  EXPECT_EQ(w.score - before, kSoulScore);
  t.run(10);
  EXPECT_EQ(w.score - before, kSoulScore);
}

// ---- the axe props ----

// An axe that meets a stop marker in mid-air, falling as its turn left it,
// becomes its prop there and flies on with the axe's motion, 10 px a step,
// until the first floor it meets stops it for good, whichever floor: it stays
// there when that floor moves away.
TEST(AxeProp, FromAStopMarkerInMidAirFliesOnAndStopsAtTheFirstFloor) {
  struct Case {
    const char* what;
    int axe, prop;
    double direction;  // after the axe's turn
    const char* floor;
  };
  const Case cases[] = {
      {"right axe onto the solid floor", obj::WEAPONaxeR, obj::AXEPROPROBJ, 300, "MAINFLOORSOLID"},
      {"right axe onto the jump-through floor", obj::WEAPONaxeR, obj::AXEPROPROBJ, 300, "MAINFLOOR"},
      {"left axe onto the solid floor", obj::WEAPONaxeL, obj::AXEPROPLOBJ, 210, "MAINFLOORSOLID"},
      {"left axe onto the jump-through floor", obj::WEAPONaxeL, obj::AXEPROPLOBJ, 210, "MAINFLOOR"},
  };
  for (const Case& c : cases) {
    PropsWorld t;
    World& w = t.play({placed(c.floor, 0, 400, 60, 1), placed("PLAYERDUMMY", 60, 400),
                       placed("STOPMARKER", 980, 130, 10, 1)},
                      0, 4000, 1000);
    Instance& axe = *w.create(c.axe, 992, 100);
    axe.set_motion(c.direction, 10);
    t.run(4);
    ASSERT_EQ(axe.type, c.prop) << c.what;
    EXPECT_LT(axe.y, 200) << c.what << ": changed in mid-air";
    EXPECT_DOUBLE_EQ(axe.speed(), 10) << c.what;
    EXPECT_DOUBLE_EQ(axe.direction(), c.direction) << c.what;
    t.run(80);
    ASSERT_TRUE(axe.alive) << c.what;
    EXPECT_EQ(axe.speed(), 0) << c.what;
    EXPECT_GT(axe.y, 300) << c.what << ": it came down to the floor";
    EXPECT_LT(axe.y, 400) << c.what;
    const double x = axe.x, y = axe.y;
    w.first(w.types().number_of(c.floor))->y += 200;
    t.run(10);
    EXPECT_DOUBLE_EQ(axe.x, x) << c.what;
    EXPECT_DOUBLE_EQ(axe.y, y) << c.what << ": no gravity of its own";
  }
}

// Only the flying axe belongs to a weapon kind: its prop hits nothing.
TEST(AxeProp, HitsNothing) {
  PropsWorld t;
  World& w = t.stage();
  const int enemy = t.make(150, 600, 300).id;
  w.create(obj::AXEPROPROBJ, 608, 308);
  t.run(3);
  EXPECT_TRUE(w.find(enemy));
  EXPECT_EQ(w.score, 0);
  for (int prop : {obj::AXEPROPROBJ, obj::AXEPROPLOBJ}) EXPECT_EQ(weapon_kind_of(w.types(), prop), kNoType);
}

// It goes on leaving view 0 or touching the scene's edge.
TEST(AxeProp, GoesOnLeavingViewZeroOrTouchingTheSceneEdge) {
  for (int prop : {obj::AXEPROPROBJ, obj::AXEPROPLOBJ}) {
    PropsWorld t;
    World& w = t.stage();
    const int at_edge = w.create(prop, 3990, 200)->id;
    w.step();
    EXPECT_FALSE(w.find(at_edge)) << prop;

    w.views_enabled = true;
    w.views[0] = View{.visible = true, .x = 0, .y = 0, .w = 640, .h = 480};
    Instance& leaving = *w.create(prop, 600, 200);
    leaving.set_motion(0, 10);
    const int id = leaving.id;
    t.run(8);
    EXPECT_FALSE(w.find(id)) << prop;
  }
}

// With the shipped art, whatever ends with its animation does end, soon:
// the thaw, the shatter and the vanishing remains (the thaw's own run on the
// shipped stage is the enemy shots' test). Each is made, then stepped.
TEST(ShippedAnimations, TheShatterAndTheVanishingRemainsEndWithinTheirFrames) {
  World w(test::shipped_assets(), 1);
  ASSERT_TRUE(w.start_scene("WARHAMMERONE"));
  for (int type : {obj::ICEBREAKERTONONE, obj::DISAPPEARPROP}) {
    Instance& made = *w.create(type, 3000, 100);
    const int id = made.id, frames = w.sprites()[made.sprite].frames;
    EXPECT_GT(frames, 1) << type;
    int steps = 0;
    while (w.find(id) && steps <= frames) {
      w.step();
      ++steps;
    }
    EXPECT_FALSE(w.find(id)) << type;
    EXPECT_EQ(steps, frames) << type << ": one step a frame";
  }
}

}  // namespace
}  // namespace veldra
