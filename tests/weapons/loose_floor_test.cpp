// The floor weapons without a thrower: the remote bombs and their shared
// armed flags, the proximity mine's four looks, and the hatching eggs with
// their spiders.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/objects.hpp"
#include "enemies/walker_objects.hpp"
#include "loose_fixture.hpp"
#include "stage/objects.hpp"
#include "weapons/loose_floor.hpp"
#include "weapons/loose_spiders.hpp"

namespace veldra {
namespace {

using test::LooseRange;
// Puts remote bombs, mines, eggs and spiders on or above a flat floor and steps the world up to
// the very step in which each one acts. FloorRange adds a floor with its top at y 300, lay()
// stands a weapon on it and here() asks by id whether it still exists. The bombs also depend on
// state outside themselves: okdetonate and okdetonatetwo in w.g are each set by a bomb 50 steps
// after it was laid and cleared by the bomb that explodes, so the order of laying, arming and
// pressing decides which one goes.
constexpr double kFloorTop = 300;

struct FloorRange : LooseRange {
  FloorRange() { block(obj::MAINFLOORSOLID, 0, kFloorTop, 4000, 32); }
  // Stands the weapon on the floor straight away, so that a test starts without a fall. It returns
  // the id and not the instance, because many of these weapons end during the test.
  int lay(int type, double x) {
    Instance& i = *w.create(type, x, 0);
    stand(i, kFloorTop);
    return i.id;
  }
  bool here(int id) { return w.find(id) != nullptr; }
};

// --- remote bombs ---

TEST(RemoteBomb, TwoBombsAndOnePressExactlyOneExplodesTheOtherWaitsForANewerBomb) {
  FloorRange r;
  const int first = r.lay(obj::WEAPONdetonateRplayerone, 200);
  // Both bombs arm in the same step, but the flag is not a count: it reads 1 and not 2, which is
  // enough for one explosion.
  const int second = r.lay(obj::WEAPONdetonateRplayerone, 600);
  r.run(49);
  EXPECT_EQ(r.w.g.okdetonate, 0);
  r.run(1);
  EXPECT_EQ(r.w.g.okdetonate, 1) << "armed 50 steps after it was laid";

  r.hold_joystick_button_two(true);
  r.run(1);
  EXPECT_FALSE(r.here(first)) << "the first asked finds the flag at 1";
  EXPECT_TRUE(r.here(second));
  EXPECT_EQ(r.w.count(stage::EXPLODETOENEMY), 1);
  EXPECT_TRUE(r.heard("EXPLOSIVES"));
  EXPECT_EQ(r.w.g.okdetonate, 0);
  // Longer than the 50 steps of arming, so a bomb that armed again and again would have set the
  // flag and gone off by now.
  r.run(60);
  EXPECT_TRUE(r.here(second)) << "held on, nothing arms the flag again";

  // A newer bomb arms the shared flag; with the button still held the waiting
  // bomb, asked first, goes in the very step of the arming.
  const int third = r.lay(obj::WEAPONdetonateRplayerone, 1000);
  r.run(49);
  EXPECT_TRUE(r.here(second));
  // Step 50 of the third bomb: it sets the flag, the second bomb uses it up and the third is left
  // with 0.
  r.run(1);
  EXPECT_FALSE(r.here(second));
  EXPECT_TRUE(r.here(third));
  EXPECT_EQ(r.w.g.okdetonate, 0);
}

TEST(RemoteBomb, EachPlayersBombAnswersJoystickButtonTwoByItsOwnFlag) {
  struct Case {
    const char* what;
    std::vector<int> bombs;
    bool joystick;
    int button;
    std::vector<bool> left;  // each bomb still there after the press
    double okdetonate, okdetonatetwo;  // after the press
  };
  const int one = obj::WEAPONdetonateRplayerone, two = obj::WEAPONdetonateRplayertwo;
  const Case cases[] = {
      {"player two's bomb alone", {two}, true, 2, {false}, 0, 0},
      {"one bomb of each player: both go", {one, two}, true, 2, {false, false}, 0, 0},
      {"two of player two: one goes", {two, two}, true, 2, {false, true}, 0, 0},
      {"another joystick button", {one, two}, true, 1, {true, true}, 1, 1},
      {"the gamepad's button 2 without a joystick", {one, two}, false, 0, {true, true}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FloorRange r;
    std::vector<int> ids;
    for (size_t i = 0; i < c.bombs.size(); ++i) ids.push_back(r.lay(c.bombs[i], 200 + 300.0 * static_cast<double>(i)));
    r.run(50);
    r.w.input.joy.exists = c.joystick;
    if (c.joystick) r.w.input.joy.button[static_cast<size_t>(c.button)] = true;
    // Held in every row, yet the bombs of the last two rows stay, so the gamepad's button 2 sets
    // nothing off.
    r.w.input.pad[0].button[2] = true;
    r.run(1);
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(r.here(ids[i]), c.left[i]) << "bomb " << i;
    // With two bombs of player two the flag ends at 0 although one bomb is left, because the
    // explosion used it up. Where nothing explodes, both flags stay at 1.
    EXPECT_EQ(r.w.g.okdetonate, c.okdetonate);
    EXPECT_EQ(r.w.g.okdetonatetwo, c.okdetonatetwo);
  }
}

TEST(RemoteBomb, HeldFromTheStartItExplodesInTheStepItsArmingSetsTheFlag) {
  FloorRange r;
  // The button goes down before there is a bomb and is not pressed again, so what counts is that
  // it is held, not the moment of the press.
  r.hold_joystick_button_two(true);
  const int bomb = r.lay(obj::WEAPONdetonateRplayerone, 200);
  r.run(49);
  EXPECT_TRUE(r.here(bomb));
  r.run(1);
  EXPECT_FALSE(r.here(bomb));
  EXPECT_EQ(r.w.g.okdetonate, 0);
}

// --- what every floor weapon shares ---

TEST(FloorWeapon, FallsOntoTheSolidFloorRestsThereAndGoesOutsideViewZero) {
  for (int type : {obj::WEAPONproximityR, obj::WEAPONdetonateRplayerone, obj::WEAPONdetonateRplayertwo,
                   obj::WEAPONhatchR, obj::WEAPONhatchL}) {
    SCOPED_TRACE(type);
    FloorRange r;
    Instance& weapon = *r.w.create_moving(type, 400, 0, 3, 0);
    r.stand(weapon, kFloorTop - 30);
    const int id = weapon.id;
    // One step short of the hatching at step 20, so all five types can still be read through the
    // reference. After the next step the eggs are gone, which is why x is compared only if the id
    // is still there.
    r.run(19);
    ASSERT_TRUE(r.here(id));
    EXPECT_EQ(weapon.speed(), 0) << "stopped by the floor, its throw too";
    EXPECT_NEAR(r.w.box_of(weapon).bottom, kFloorTop, 1);
    const double x = weapon.x;
    r.run(1);
    if (r.here(id)) {
      EXPECT_EQ(weapon.x, x);
    }

    // View 0 begins at x 0, so this one starts outside it on the left.
    Instance& outside = *r.w.create(type, -40, 100);
    const int gone = outside.id;
    r.run(1);
    EXPECT_FALSE(r.here(gone));
  }
}

// --- proximity mine ---

TEST(ProximityMine, AGhostOrBigEnemyWithinTenPxEitherSideSetsItOffNothingElse) {
  struct Case {
    const char* what;
    int enemy;
    int side;    // +1 right of the mine, -1 left
    double gap;  // between the two boxes
    bool explodes;
  };
  // A gap of 9.5 sets the mine off and one of 10 does not, so the distance has to be below 10.
  const Case cases[] = {
      {"ghost kind, right", obj::BLACKBONE, 1, 6, true},
      {"ghost kind, left", obj::BLACKBONE, -1, 6, true},
      {"big kind, right", obj::FATGREENHELL, 1, 6, true},
      {"big kind, left", obj::FATGREENHELL, -1, 6, true},
      {"ghost kind just within reach", obj::BLACKBONE, 1, 9.5, true},
      {"ghost kind at 10 px", obj::BLACKBONE, 1, 10, false},
      {"small kind, right", obj::GROSS, 1, 6, false},
      {"small kind, left", obj::GROSS, -1, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FloorRange r;
    const int mine = r.lay(obj::WEAPONproximityR, 400);
    const Box m = r.w.box_of(*r.w.find(mine));
    Instance& enemy = *r.w.create(c.enemy, 400, 0);
    r.stand(enemy, kFloorTop + 2);
    const Box e = r.w.box_of(enemy);
    // Works from box edges, so the gap is right wherever a type's box lies around its position.
    // With the mine's right edge at 410, the enemy's left edge at 390 and a gap of 6, x grows by
    // 26 and the left edge comes to 416.
    enemy.x += c.side > 0 ? m.right + c.gap - e.left : m.left - c.gap - e.right;
    r.w.sync(enemy);
    r.run(1);
    EXPECT_EQ(!r.here(mine), c.explodes);
    EXPECT_EQ(r.w.count(stage::EXPLODETOENEMY), c.explodes ? 1 : 0);
  }
}

// --- hatching eggs and spiders ---

TEST(HatchingEgg, GivesExactlyFourSpidersOfItsSideAtStepTwenty) {
  struct Case {
    int egg, spider, other;
  };
  for (const Case& c : {Case{obj::WEAPONhatchR, obj::WEAPONspidysR, obj::WEAPONspidysL},
                        Case{obj::WEAPONhatchL, obj::WEAPONspidysL, obj::WEAPONspidysR}}) {
    SCOPED_TRACE(c.egg);
    FloorRange r;
    const int egg = r.lay(c.egg, 400);
    r.run(19);
    EXPECT_EQ(r.w.count(c.spider), 0);
    // Read one step before the hatching, since the egg is gone afterwards.
    const double x = r.w.find(egg)->x, y = r.w.find(egg)->y;
    r.run(1);
    EXPECT_FALSE(r.here(egg));
    EXPECT_EQ(r.w.count(c.spider), 4);
    EXPECT_EQ(r.w.count(c.other), 0);
    EXPECT_TRUE(r.heard("SPLASH"));
    r.w.for_each(c.spider, [&](Instance& s) {
      // xprevious is compared and not x, because a spider may already have walked in the step that
      // released it.
      EXPECT_EQ(s.xprevious, x) << "released where the egg was";
      EXPECT_NEAR(s.y, y, 2);
    });
  }
}

TEST(HatchingEgg, SplashesInEveryStepItOverlapsIceWater) {
  LooseRange r;
  // The water reaches from y 200 to 400 and the floor's top is at 380, so the resting egg stays in
  // the water throughout.
  r.block(obj::WATERICEE, 300, 200, 200, 200);
  r.block(obj::MAINFLOORSOLID, 0, 380, 4000, 32);
  Instance& egg = *r.w.create(obj::WEAPONhatchR, 400, 0);
  r.stand(egg, 380);
  // Ten steps end well before step 20, whose hatching plays a SPLASH of its own.
  for (int step = 1; step <= 10; ++step) {
    r.run(1);
    EXPECT_EQ(r.sounds("SPLASH"), 1) << "step " << step;
  }
  EXPECT_GE(r.w.count(stage::WATERSPLASH), 1);
}

TEST(Spider, HalfWalkAtTwelveAQuarterAtEightAQuarterStandEachRollingItsOwn) {
  for (const auto& s : spiders::kSpiders) {
    SCOPED_TRACE(s.name);
    LooseRange r;
    r.block(obj::MAINFLOORSOLID, 0, 1800, 4000, 32);
    int fast = 0, slow = 0, still = 0;
    for (int egg = 0; egg < 100; ++egg) {
      for (int i = 0; i < 4; ++i) {
        // The speed is rolled as the spider is made, so no step is run. 100 eggs of 4 give 400
        // rolls.
        Instance& spider = *r.w.create(s.number, 2000, 1000);
        if (spider.speed() == spiders::kFast) ++fast;
        else if (spider.speed() == spiders::kSlow) ++slow;
        else if (spider.speed() == 0) ++still;
        if (spider.speed() != 0) {
          EXPECT_EQ(spider.direction(), s.direction);
        }
        r.w.destroy(spider);
      }
    }
    EXPECT_EQ(fast + slow + still, 400);
    // For 400 rolls at one half the standard deviation is 10, so 40 allows four of them; at one
    // quarter it is about 8.7, and 30 allows a little over three.
    EXPECT_NEAR(fast, 200, 40);
    EXPECT_NEAR(slow, 100, 30);
    EXPECT_NEAR(still, 100, 30);
  }
}

// Both spiders land on the solid floor and stand on its top; on the
// jump-through floor they stand 2 px into it, as every floor-follower does.
TEST(Spider, BothLandOnEitherFloorAndWalkOn) {
  struct Case {
    int spider, floor;
    double feet;  // the spider's y once standing
  };
  for (const Case& c : {Case{obj::WEAPONspidysR, obj::MAINFLOORSOLID, kFloorTop}, Case{obj::WEAPONspidysL, obj::MAINFLOORSOLID, kFloorTop},
                        Case{obj::WEAPONspidysR, obj::MAINFLOOR, kFloorTop + 2}, Case{obj::WEAPONspidysL, obj::MAINFLOOR, kFloorTop + 2}}) {
    SCOPED_TRACE(c.spider);
    LooseRange r;
    r.block(c.floor, 0, kFloorTop, 4000, 32);
    Instance& spider = *r.w.create(c.spider, 2000, 100);
    // Clears the rolled speed, which may be 0, so that every spider walks at a known 8.
    spider.set_motion(0, 0);
    spider.set_hspeed(c.spider == obj::WEAPONspidysR ? 8 : -8);
    // At 8 a step this is at most 960 sideways, which from x 2000 keeps the spider over the floor
    // and inside the view.
    r.run(120);
    ASSERT_TRUE(r.w.find(spider.id));
    EXPECT_NEAR(spider.y, c.feet, 1e-9);
    EXPECT_EQ(spider.vspeed(), 0);
    const double x = spider.x;
    r.run(1);
    EXPECT_EQ(spider.x - x, spider.hspeed()) << "walking on";
  }
}

}  // namespace
}  // namespace veldra
