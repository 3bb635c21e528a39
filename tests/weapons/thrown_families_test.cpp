// The thrown weapons' families in a small range with the game's own types:
// grenades, egg bombs, axes, spears, hammers, the water sphere, the bone, and
// the kind-stopped shots at the ghost and big enemies.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/objects.hpp"
#include "stage/objects.hpp"
#include "thrown_fixture.hpp"
#include "weapons/thrown_families.hpp"

namespace veldra {
namespace {

using test::ThrownRange;
constexpr double kEps = 1e-9;

double rad(double degrees) { return degrees * std::acos(-1.0) / 180; }

// --- grenade ---

TEST(Grenade, ExplodesAtExactlyStepTwentyWhereverItIs) {
  struct Case {
    const char* what;
    int type;
    double direction;
    int floor;  // under the throw, or kNoType for mid-air
  };
  const Case cases[] = {
      {"right, in mid-air", obj::WEAPONgrenaderR, 0, kNoType},
      {"left, in mid-air", obj::WEAPONgrenaderL, 180, kNoType},
      {"right, landed on a solid floor", obj::WEAPONgrenaderR, 0, obj::MAINFLOORSOLID},
      {"left, landed on a jump-through floor", obj::WEAPONgrenaderL, 180, obj::MAINFLOOR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ThrownRange r;
    if (c.floor != kNoType) r.block(c.floor, 0, 160, 640, 32);
    const int id = r.thrown(c.type, 320, 100, c.direction, 4).id;
    r.run(19);
    ASSERT_TRUE(r.w.find(id));
    EXPECT_EQ(r.w.count(stage::EXPLODETOENEMY), 0);
    const double x = r.w.find(id)->x;
    r.run(1);
    EXPECT_FALSE(r.w.find(id));
    EXPECT_TRUE(r.heard("EXPLOSIVES"));
    const Instance* blast = r.w.first(stage::EXPLODETOENEMY);
    ASSERT_TRUE(blast);
    EXPECT_NEAR(blast->x, x, 1e-6) << "where the grenade was at the step's start";
  }
}

// On the jump-through floor each step's gravity is stopped again after it has
// moved the grenade: it sinks 0.5 px a step. The solid floor holds it still.
TEST(Grenade, SinksIntoTheJumpThroughFloorAndRestsOnTheSolidOne) {
  struct Case {
    int floor;
    double sink;  // px a step once landed
  };
  for (const Case& c : {Case{obj::MAINFLOOR, 0.5}, Case{obj::MAINFLOORSOLID, 0}}) {
    SCOPED_TRACE(c.floor);
    ThrownRange r;
    r.block(c.floor, 0, 200, 640, 32);
    Instance& g = r.thrown(obj::WEAPONgrenaderL, 320, 100, 180, 0);
    r.stand(g, 190);
    r.run(12);  // dropped from 10 px up, it lands and settles within these steps
    ASSERT_GE(r.w.box_of(g).bottom, 200 - 1.5);
    const double y = g.y;
    r.run(5);
    EXPECT_NEAR(g.y - y, 5 * c.sink, kEps);
    EXPECT_EQ(g.hspeed(), 0);
    EXPECT_NEAR(g.vspeed(), 0, kEps);
  }
}

// The right grenade moves on along its motion to the solid floor it met; the
// left one only stops, where the floor put it back.
TEST(Grenade, TheRightOneSettlesAgainstTheSolidFloorItMeets) {
  for (int type : {obj::WEAPONgrenaderR, obj::WEAPONgrenaderL}) {
    ThrownRange r;
    r.block(obj::MAINFLOORSOLID, 0, 200, 640, 32);
    Instance& g = r.thrown(type, 320, 100, 270, 12);
    r.run(8);
    const double gap = 200 - r.w.box_of(g).bottom;
    if (type == obj::WEAPONgrenaderR)
      EXPECT_NEAR(gap, 0, 1) << "against the floor";
    else
      EXPECT_GT(gap, 1) << "left where the floor put it back";
  }
}

// --- egg bomb ---

TEST(EggBomb, TurnsAtStepTenAndNeverExplodesByTime) {
  struct Case {
    int type;
    double thrown, turned;
  };
  for (const Case& c : {Case{obj::WEAPONeggsploderR, 15, 320}, Case{obj::WEAPONeggsploderL, 165, 210}}) {
    SCOPED_TRACE(c.type);
    ThrownRange r;
    Instance& egg = r.thrown(c.type, 320, 300, c.thrown);
    EXPECT_TRUE(r.heard("SHOOT"));
    r.run(9);
    EXPECT_NEAR(egg.hspeed(), 30 * std::cos(rad(c.thrown)), kEps) << "the throw, under gravity only";
    egg.x = 320, egg.y = 240;  // keep it in the range for the turn
    r.w.sync(egg);
    r.run(1);
    EXPECT_NEAR(egg.hspeed(), 10 * std::cos(rad(c.turned)), kEps);
    EXPECT_NEAR(egg.vspeed(), -10 * std::sin(rad(c.turned)) + family::kBombGravity, kEps) << "gravity goes on";
    // Held in the air, it never explodes.
    for (int s = 0; s < 60; ++s) {
      egg.x = 320, egg.y = 100;
      egg.set_motion(0, 0);
      r.w.sync(egg);
      r.run(1);
    }
    EXPECT_TRUE(r.w.find(egg.id));
    EXPECT_EQ(r.w.count(stage::EXPLODETOENEMY), 0);
  }
}

TEST(EggBomb, ExplodesAtItsFirstFloorEvenBeforeItsTurn) {
  for (int floor : {obj::MAINFLOOR, obj::MAINFLOORSOLID}) {
    ThrownRange r;
    r.block(floor, 300, 200, 64, 32);
    // Thrown from just above the floor's top, it meets it at once.
    Instance& egg = r.thrown(obj::WEAPONeggsploderR, 320, 0, 270, 8);
    r.stand(egg, 199);
    const int id = egg.id;
    r.run(1);
    EXPECT_FALSE(r.w.find(id)) << floor;
    EXPECT_EQ(r.w.count(stage::EXPLODETOENEMY), 1) << floor;
    EXPECT_TRUE(r.heard("EXPLOSIVES")) << floor;
  }
}

// --- axe ---

TEST(Axe, TurnsDownAtStepTenBySide) {
  struct Case {
    int type;
    double thrown, turned;
  };
  for (const Case& c : {Case{obj::WEAPONaxeR, 0, 300}, Case{obj::WEAPONaxeL, 180, 210}}) {
    ThrownRange r;
    Instance& axe = r.thrown(c.type, 320, 100, c.thrown, 2);
    r.run(9);
    EXPECT_NEAR(axe.direction(), c.thrown, kEps);
    r.run(1);
    EXPECT_NEAR(axe.direction(), c.turned, 1e-6) << c.type;
    EXPECT_NEAR(axe.speed(), 10, kEps);
    EXPECT_EQ(axe.gravity, 0);
  }
}

// An axe meeting a stop marker in mid-air becomes its prop with the axe's
// motion, and the prop flies on to the first floor, where it stops. The props
// are the kill remains' own; without them the axe only goes.
TEST(Axe, BecomesItsPropOnAStopMarkerAndThePropStopsAtTheFloor) {
  // The left axe starts far right: at 210 it goes 346 px left on its way
  // down, and a prop touching the scene's edge is removed.
  struct Case {
    int axe, prop;
    double direction, x;
  };
  for (const Case& c :
       {Case{obj::WEAPONaxeR, obj::AXEPROPROBJ, 300, 320}, Case{obj::WEAPONaxeL, obj::AXEPROPLOBJ, 210, 600}}) {
    SCOPED_TRACE(c.axe);
    ThrownRange r;
    r.block(obj::STOPMARKER, c.x - 20, 90, 40, 40);
    r.block(obj::MAINFLOOR, 0, 300, 640, 32);
    Instance& axe = r.thrown(c.axe, c.x, 100, c.direction, 10);
    const int id = axe.id;
    r.run(1);
    if (!r.w.types().has(c.prop)) {
      EXPECT_FALSE(r.w.find(id));
      continue;
    }
    ASSERT_TRUE(r.w.find(id));
    EXPECT_EQ(axe.type, c.prop);
    EXPECT_NEAR(axe.direction(), c.direction, 1e-6);
    EXPECT_NEAR(axe.speed(), 10, kEps);
    r.run(40);
    ASSERT_TRUE(r.w.find(id));
    EXPECT_EQ(axe.speed(), 0);
    EXPECT_NEAR(r.w.box_of(axe).bottom, 300, 12) << "at the floor";
  }
}

// --- spear, hammer ---

TEST(Spear, SparklesBelowAndDivesAtStepTwentyThroughFloors) {
  struct Case {
    int type;
    double thrown, dive;
  };
  for (const Case& c : {Case{obj::WEAPONharpoonR, 0, 315}, Case{obj::WEAPONharpoonL, 180, 225}}) {
    ThrownRange r;
    r.block(obj::MAINFLOORSOLID, 0, 120, 640, 32);
    Instance& spear = r.thrown(c.type, 320, 130, c.thrown, 1);
    EXPECT_TRUE(r.heard("SPLASH"));
    r.run(19);
    EXPECT_NEAR(spear.direction(), c.thrown, kEps);
    EXPECT_NEAR(spear.speed(), 1, kEps) << "a floor does not stop it";
    ASSERT_FALSE(r.w.particles.bursts.empty());
    EXPECT_FALSE(r.w.particles.bursts.back().above);
    r.run(1);
    EXPECT_NEAR(spear.direction(), c.dive, 1e-6) << c.type;
    EXPECT_NEAR(spear.speed(), 25, kEps);
  }
}

TEST(Hammer, FallsFromStepEightWithNoCap) {
  for (int type : {obj::WEAPONhammerR, obj::WEAPONhammerL}) {
    ThrownRange r;
    r.block(obj::MAINFLOORSOLID, 0, 140, 640, 32);
    Instance& hammer = r.thrown(type, 320, 100, 0, 0);
    EXPECT_TRUE(r.heard("ARROW")) << "the left hammer takes the right one's handlers";
    r.run(7);
    EXPECT_EQ(hammer.gravity, 0);
    EXPECT_EQ(hammer.vspeed(), 0);
    r.run(1);
    EXPECT_NEAR(hammer.gravity, family::kHammerGravity, kEps);
    r.run(17);  // through the solid floor, faster than any cap
    EXPECT_NEAR(hammer.vspeed(), 18 * family::kHammerGravity, 1e-6) << type;
  }
}

// --- the sphere and the bone ---

TEST(WaterSphere, PuffsAtStepThirtyAndEndsWithItsAnimationOnly) {
  for (int type : {obj::WEAPONhandR, obj::WEAPONhandL}) {
    SCOPED_TRACE(type);
    ThrownRange r;
    // Thrown out of the range at once: neither the view nor the scene's edge removes it.
    Instance& sphere = r.thrown(type, 620, 240, 0, 30);
    const int id = sphere.id;
    int puffs = 0, puff_step = 0, steps = 0;
    while (r.w.find(id) && steps < 200) {
      const size_t before = r.w.particles.bursts.size();
      r.run(1);
      ++steps;
      for (size_t b = before; b < r.w.particles.bursts.size(); ++b)
        if (r.w.particles.bursts[b].kind == BurstKind::RisingSmoke) ++puffs, puff_step = steps;
    }
    EXPECT_EQ(puffs, 1);
    EXPECT_EQ(puff_step, family::kSpherePuff);
    EXPECT_GT(steps, family::kSpherePuff) << "its animation outlasts the puff";
    EXPECT_LT(steps, 200) << "and then it ends";
  }
}

TEST(Bone, SurvivesTheScenesEdgeAndGoesWithTheViews) {
  struct Case {
    const char* what;
    int type;
    double x;
    bool view1;
    bool lives;
  };
  const Case cases[] = {
      {"left bone across the scene's left edge, in view 0", obj::WEAPONboneL, 4, false, true},
      {"right bone across the left edge", obj::WEAPONboneR, 4, false, true},
      {"left bone in view 0, outside a shown view 1", obj::WEAPONboneL, 500, true, false},
      {"right bone in view 0, outside a shown view 1", obj::WEAPONboneR, 500, true, false},
      {"left bone inside both views", obj::WEAPONboneL, 100, true, true},
  };
  for (const Case& c : cases) {
    ThrownRange r(c.view1);
    const int id = r.thrown(c.type, c.x, 240, 0, 0).id;
    r.run(2);
    EXPECT_EQ(r.w.find(id) != nullptr, c.lives) << c.what;
  }
}

// --- kind-stopped shots ---

// A shot touching a ghost or big enemy is used up in that step, after its
// kind has reacted: the piercing bullet kills the ghost walker and the big
// hunter for 100 each, where a plain piercing weapon would fly on; and the
// big enemy outside the kinds' tables still counts the hit on its own.
TEST(KindStoppedShot, TheKindReactsAndThenTheShotIsUsedUp) {
  struct Case {
    const char* what;
    int shot;
    int enemy;
    bool enemy_lives;
    long long score;
    int big_hits;  // on the shared counter
  };
  const Case cases[] = {
      {"bullet at a ghost walker", obj::WEAPONbullet, obj::BLACKBONE, false, 100, 0},
      {"pizza at a ghost walker", obj::WEAPONpizzathrow, obj::BLACKBONE, false, 100, 0},
      {"right shock at a ghost walker", obj::WEAPONshockerR, obj::BLACKBONE, false, 100, 0},
      {"bullet at the big hunter", obj::WEAPONbullet, obj::HUNTER, false, 100, 0},
      {"left shock at a big walker", obj::WEAPONshockerL, obj::FATGREENHELL, true, 0, 1},
      {"bullet at a big walker", obj::WEAPONbullet, obj::FATGREENHELL, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ThrownRange r;
    r.block(obj::MAINFLOORSOLID, 0, 300, 640, 32);
    Instance& enemy = *r.w.create(c.enemy, 320, 0);
    r.stand(enemy, 302);
    const Box b = r.w.box_of(enemy);
    const int enemy_id = enemy.id;
    const int shot = r.thrown(c.shot, (b.left + b.right) / 2, (b.top + b.bottom) / 2, 0, 0).id;
    r.run(1);
    EXPECT_FALSE(r.w.find(shot));
    EXPECT_EQ(r.w.find(enemy_id) != nullptr, c.enemy_lives);
    EXPECT_EQ(r.w.score, c.score);
    EXPECT_EQ(r.w.g.hurtbigenemy, c.big_hits);
  }
}

}  // namespace
}  // namespace veldra
