// Blood, gib sets and their pieces, the vase, the breakable target, carts and
// the timed drops.
#include <gtest/gtest.h>

#include "stage/objects.hpp"
#include "row_names.hpp"
#include "stage_fixture.hpp"

namespace veldra {
namespace {
using namespace stage;
using test::StageFixture;

// One gib set with the pieces it throws. The order of the pieces matters: entry i is checked
// against direction i in the test.
struct GibCase {
  int set;
  int pieces[4];
  int marker;
};

class StageGibSets : public ::testing::TestWithParam<GibCase> {};
// The printed name also becomes the test's name through PrintToStringParamName, so it has to be
// made of letters and digits only.
void PrintTo(const GibCase& row, std::ostream* os) {
  *os << test::name_of(row.set, {{BURNTPARTS, "BURNTPARTS"}, {XLBURNTPARTS, "XLBURNTPARTS"}, {BODYPARTS, "BODYPARTS"},
                                 {BODYXLPARTS, "BODYXLPARTS"}});
}

TEST_P(StageGibSets, ThrowFourPiecesAtSixteenAndLeaveAMarker) {
  const GibCase& k = GetParam();
  StageFixture f;
  World& w = f.start();
  w.create(k.set, 500, 500);
  constexpr double kDirections[4] = {45, 145, 168, 28};
  for (int i = 0; i < 4; ++i) {
    // Looked up straight after create, with no step run: the set throws its pieces while it is
    // being created, and their speed is read before any motion can change it.
    const Instance* piece = w.first(k.pieces[i]);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->speed(), 16);
    EXPECT_NEAR(piece->direction(), kDirections[i], 1e-9);
  }
  EXPECT_EQ(w.count(k.marker), 1);
}

// The two XL sets leave THOUSPOINTS as their marker, the two plain ones POINTSUP.
INSTANTIATE_TEST_SUITE_P(
    StageRows, StageGibSets,
    ::testing::Values(GibCase{BURNTPARTS, {PARTBODYONE, PARTBODYTWO, PARTBODYTHREE, PARTBODYFOUR}, POINTSUP},
                      GibCase{XLBURNTPARTS, {PARTXLONE, BONEXLONE, BONEPROPd, PARTXLTWO}, THOUSPOINTS},
                      GibCase{BODYPARTS, {BODYPIECEONE, BODYPIECETWO, BODYPIECETHREE, BODYPIECEFOUR}, POINTSUP},
                      GibCase{BODYXLPARTS, {BODYXLPIECEONE, BODYXLPIECETWO, BODYXLPIECETHREE, BODYXLPIECEFOUR}, THOUSPOINTS}),
    ::testing::PrintToStringParamName());

TEST(StageEffects, ManyKillsLeaveNoInstancesBehindOnceTheirPiecesHaveGone) {
  StageFixture f;
  // No floor is created, so pieces have nothing to lie on and must fall out of the 640 x 480 scene
  // or end by themselves.
  World& w = f.start(640, 480);
  for (int kill = 0; kill < 50; ++kill) {
    w.create(ENEMYBLOODSPLATTER, 320, 240);
    w.create(BODYPARTS, 320, 240);
    w.create(DEATHSCREAM, 320, 240);
    f.run(3);
  }
  f.run(200);
  // Zero instances of any type, so a splatter, set, marker or scream that forgets to remove itself
  // fails here, 50 times over.
  EXPECT_EQ(w.instances().size(), 0u);
}

TEST(StageEffects, ABloodSplatterThrowsTwoDropsEachWayThatFall) {
  StageFixture f;
  World& w = f.start();
  w.create(BLOODSPLATTER, 100, 100);
  int left = 0, right = 0;
  // Read before any step, so the drops still have the direction and place they were thrown with.
  // The left ones start 21 to the right of the splatter's 100.
  for (Instance* d : w.instances()) {
    if (d->type == BLOODLEFTOBJ) {
      ++left;
      EXPECT_EQ(d->direction(), 135);
      EXPECT_EQ(d->x, 121);
    }
    if (d->type == BLOODRIGHTOBJ) {
      ++right;
      EXPECT_EQ(d->direction(), 45);
    }
  }
  EXPECT_EQ(left, 2);
  EXPECT_EQ(right, 2);
  // The pull is checked only after a step has run, when the drops have begun to fall.
  f.run(1);
  EXPECT_EQ(w.first(BLOODLEFTOBJ)->gravity, 2);
}

TEST(StageEffects, AnEnemySplatterStarsAtItsPoint) {
  StageFixture f;
  World& w = f.start();
  w.create(ENEMYBLOODSPLATTER, 100, 100);
  ASSERT_EQ(w.particles.bursts.size(), 3u);
  // The outer two bursts stand 10 to either side of the splatter's x of 100, and the one between
  // them is the medium one.
  EXPECT_EQ(w.particles.bursts[0].x, 90);
  EXPECT_EQ(w.particles.bursts[1].size, BurstSize::Medium);
  EXPECT_EQ(w.particles.bursts[2].x, 110);
}

// The water splash and the red waters' splash: each with its own sprite, moved
// to its corner and gone with the end of its animation.
TEST(StageEffects, TheSplashesMoveToTheirCornerAndEndWithTheirAnimation) {
  constexpr int kFrames = 5;
  for (auto [type, sprite] : {std::pair{WATERSPLASH, "watersplash"}, std::pair{BLOODSPLASH, "bloodsplash"}}) {
    StageFixture f;
    // Both sprites are registered on each pass, so the name check below can tell a splash that
    // uses the other one's image.
    f.tw.sprite("watersplash", 32, 32, 16, 32, kFrames);
    f.tw.sprite("bloodsplash", 32, 32, 16, 32, kFrames);
    World& w = f.start();
    Instance* splash = w.create(type, 100, 100);
    ASSERT_NE(splash, nullptr) << sprite;
    // From 100, 100 the splash shifts 21 left and 57 up during create.
    EXPECT_EQ(splash->x, 79) << sprite;
    EXPECT_EQ(splash->y, 43) << sprite;
    EXPECT_EQ(w.sprites()[splash->sprite].name, sprite);
    // The animation moves one frame per step: after four of its five steps the splash still
    // stands, and the fifth removes it.
    f.run(kFrames - 1);
    EXPECT_EQ(w.count(type), 1) << sprite;
    f.run(1);
    EXPECT_EQ(w.count(type), 0) << sprite;
  }
}

TEST(StageEffects, TheBubbleRises) {
  StageFixture f;
  World& w = f.start();
  Instance* bubble = w.create_moving(BUBBLEUP, 100, 100, 5, 0);
  // Gives the bubble a sideways motion first, so the change has something to replace. Speed 10
  // straight up shows that the old 5 is dropped; adding the two would give about 11.2.
  bubble->set_motion(0, 5);
  w.change(*bubble, BUBBLEUP, true);
  EXPECT_EQ(bubble->direction(), 90);
  EXPECT_EQ(bubble->speed(), 10);
}

TEST(StageEffects, TheBurnUpFlameScoresRisesAndBurstsAfterSixtySteps) {
  StageFixture f;
  World& w = f.start();
  w.create(TELEFLAMEPROP, 100, 500);
  // The score and the sound come with creation, before any step has run.
  EXPECT_EQ(w.score, 100);
  EXPECT_TRUE(f.heard("play:EMBERS"));
  // Pins the step exactly: still there after 59, gone after 60, with the firework as the latest
  // burst.
  f.run(59);
  EXPECT_EQ(w.count(TELEFLAMEPROP), 1);
  f.run(1);
  EXPECT_EQ(w.count(TELEFLAMEPROP), 0);
  EXPECT_EQ(w.particles.bursts.back().kind, BurstKind::Firework);
}

TEST(StageEffects, LargePiecesLandAndLieOnTheFloor) {
  StageFixture f;
  World& w = f.start();
  w.create(MAINFLOORSOLID, 0, 600);
  Instance* bone = w.create_moving(BONEPROPd, 300, 300, 0, 0);
  f.run(200);
  ASSERT_TRUE(bone->alive);
  // Speed and gravity must both be 0. With gravity left on, the bone would start to sink again in
  // the next step.
  EXPECT_EQ(bone->speed(), 0);
  EXPECT_EQ(bone->gravity, 0);
  EXPECT_LE(bone->y, 600);
}

TEST(StageEffects, LyingBonesAreCappedWithTheOldestGoingFirst) {
  StageFixture f;
  World& w = f.start();
  w.create(MAINFLOORSOLID, 0, 600);
  // for_each overwrites the pointer on every visit, so the bone visited last is returned as the
  // newest.
  auto newest_bone = [&] {
    Instance* newest = nullptr;
    w.for_each(BONEPROPd, [&](Instance& b) { newest = &b; });
    return newest;
  };
  w.create(XLBURNTPARTS, 300, 590);
  // Ids are kept and not pointers, because the bone may be gone by the time it is looked up;
  // find() then gives null.
  const int first = newest_bone()->id;
  int last = first;
  // With the set made above this comes to 40 sets, each throwing one BONEPROPd close above the
  // floor at 600. A cap of 32 means the eight oldest have to go, the first among them.
  for (int kill = 1; kill < 40; ++kill) {
    f.run(2);
    w.create(XLBURNTPARTS, 300, 590);
    last = newest_bone()->id;
  }
  f.run(100);
  EXPECT_EQ(w.count(BONEPROPd), 32);
  EXPECT_EQ(w.find(first), nullptr) << "the oldest bone made room";
  EXPECT_NE(w.find(last), nullptr);
}

// --- props ---
struct VaseCase {
  int weapon;
  bool breaks;
};

class StageVase : public ::testing::TestWithParam<VaseCase> {};
// Gives names such as Kind811Breaks, which also serve as test names and so contain no spaces.
void PrintTo(const VaseCase& row, std::ostream* os) { *os << "Kind" << row.weapon << (row.breaks ? "Breaks" : "PassesThrough"); }

TEST_P(StageVase, BreaksIntoAPickupOnlyForItsWeaponKinds) {
  StageFixture f;
  const int pickups[] = {HEALTHFULL, POINTSHUNDREDITEM, POINTSFIVEHUNDREDITEM, POINTSTHOUSANDITEM, EXTRALIFEITEM, CONTINUEITEM, COINONE};
  // Each pickup the vase may turn into needs a type and a sprite in this world, registered before
  // it starts.
  for (int p : pickups) f.tw.type(p, "PICKUP" + std::to_string(p)).sprite("warrior");
  f.tw.type(GetParam().weapon, "WEAPONKIND").sprite("warrior");
  World& w = f.start();
  Instance* vase = w.create(ANCIENTVASE, 100, 100);
  // Only 4 pixels from the vase, so the two overlap in the first step.
  Instance* weapon = w.create(GetParam().weapon, 104, 100);
  f.run(1);
  if (GetParam().breaks) {
    EXPECT_FALSE(weapon->alive);
    // The vase becomes the pickup in place: the same instance changes its type, so the pointer is
    // still good for the next check.
    EXPECT_NE(vase->type, ANCIENTVASE);
    // Indexed by the roll left in randomitemm, from 0 to 6. The order is not that of pickups
    // above: a roll of 2 is the thousand points, and the five hundred come last at 6.
    static constexpr int kByRoll[7] = {HEALTHFULL, POINTSHUNDREDITEM, POINTSTHOUSANDITEM, EXTRALIFEITEM, CONTINUEITEM, COINONE, POINTSFIVEHUNDREDITEM};
    EXPECT_EQ(vase->type, kByRoll[static_cast<int>(w.g.randomitemm)]);
    EXPECT_EQ(w.particles.bursts.back().x, 104) << "the smoke stands at the weapon";
    // Breaking pays nothing by itself.
    EXPECT_EQ(w.score, 0);
  } else {
    EXPECT_TRUE(weapon->alive);
    EXPECT_EQ(vase->type, ANCIENTVASE);
  }
}

INSTANTIATE_TEST_SUITE_P(StageRows, StageVase,
                         ::testing::Values(VaseCase{811, true}, VaseCase{813, true}, VaseCase{821, true}, VaseCase{812, false},
                                           VaseCase{817, false}, VaseCase{820, false}),
                         ::testing::PrintToStringParamName());

// The target is the weapons' to break; on its own it stands where it was put.
TEST(StageTarget, StandsStillAndSolidToNothing) {
  StageFixture f;
  f.tw.sprite("strawtarget", 32, 48, 16, 48);
  World& w = f.start(640, 480);
  Instance* target = w.create(STRAWTARGET, 100, 300);
  // Placed on the very same spot for 30 steps: contact with it neither pushes nor breaks the
  // target, nor does it score.
  w.create(PLAYERDUMMY, 100, 300);
  f.run(30);
  ASSERT_TRUE(target->alive);
  EXPECT_EQ(target->x, 100);
  EXPECT_EQ(target->y, 300);
  EXPECT_EQ(w.score, 0);
}

// A lifted target keeps the lift's motion; it goes only once its whole box has left the scene.
struct DriftCase {
  const char* name;
  double direction;
  double speed;
  int steps_inside;  // steps the box still touches the 640 x 480 scene
};
class StageTargetLeaves : public ::testing::TestWithParam<DriftCase> {};
void PrintTo(const DriftCase& row, std::ostream* os) { *os << row.name; }

TEST_P(StageTargetLeaves, OnceWhollyOutsideTheScene) {
  const DriftCase& k = GetParam();
  StageFixture f;
  f.tw.sprite("strawtarget", 32, 48, 16, 48);
  World& w = f.start(640, 480);
  Instance* target = w.create(STRAWTARGET, 320, 240);
  target->set_motion(k.direction, k.speed);
  f.run(k.steps_inside);
  ASSERT_TRUE(target->alive) << "part of its box is still in the scene";
  EXPECT_EQ(target->speed(), k.speed) << "nothing of its own slows or turns it";
  // A box that only touches the edge counts as outside. Going right at 24, the left side is at 304
  // + 13 * 24 = 616 after 13 steps and exactly 640 after the 14th; going left, the right side
  // reaches exactly 0 in the 14th.
  f.run(1);
  EXPECT_FALSE(target->alive);
}

// From (320, 240), its box 304-336 by 192-240: rising at 28 its foot passes the top in the 9th step.
INSTANTIATE_TEST_SUITE_P(StageRows, StageTargetLeaves,
                         ::testing::Values(DriftCase{"LiftedRisesOut", 90, 28, 8}, DriftCase{"FallsOutBelow", 270, 30, 9},
                                           DriftCase{"RightOut", 0, 24, 13}, DriftCase{"LeftOut", 180, 24, 13}),
                         ::testing::PrintToStringParamName());

TEST(StageProps, CartsShowTheLastLoadThatCameUpAndTheMovingCartTurnsAtMarkers) {
  StageFixture f;
  World& w = f.start();
  int kept = 0, blue = 0;
  for (int i = 0; i < 300; ++i) {
    Instance* cart = w.create(MINECART, 10, 10);
    const std::string& name = w.sprites()[cart->sprite].name;
    kept += name == "minecart";
    blue += name == "minemeblue";
  }
  // 8/27 is two thirds cubed: three loads with a one-in-three chance each have all failed to come
  // up, so the plain cart stays.
  EXPECT_NEAR(kept / 300.0, 8.0 / 27, 0.1);
  // A later load replaces an earlier one, so the last in line keeps its full one-in-three chance
  // whatever came up before it.
  EXPECT_NEAR(blue / 300.0, 1.0 / 3, 0.1);
  Instance* moving = w.create(MOVLEFTCART, 200, 100);
  EXPECT_EQ(moving->hspeed(), -2);
  w.create(TURNLEFTMARK, 190, 100);
  f.run(10);
  EXPECT_EQ(moving->hspeed(), 2);
  // At 2 pixels a step, ending beyond 200 after ten steps means fewer than half of them went left.
  // The cart therefore turns when it touches the marker and not when it reaches x 190.
  EXPECT_GT(moving->x, 200);
}

TEST(StageProps, TheLightLiftsThePlayerEveryStepOfContact) {
  StageFixture f;
  World& w = f.start();
  w.create(LIGHTGRAVITATOR, 100, 100);
  Instance* warrior = w.create(PLAYERDUMMY, 100, 100);
  f.run(1);
  // Negative is upward. One step of contact is enough to set the full speed.
  EXPECT_EQ(warrior->vspeed(), -20);
}

TEST(StageProps, DecorStartsOnARandomFrameWithinItsRow) {
  StageFixture f;
  World& w = f.start();
  const int star = w.types().number_of("STAR");
  const int flame = w.types().number_of("FLAMEED");
  for (int i = 0; i < 100; ++i) {
    Instance* s = w.create(star, 0, 0);
    // 13 and 7 are the last frames each kind may start on; a hundred draws of each look for one
    // that goes past its end.
    ASSERT_LE(s->image_index, 13);
    Instance* fl = w.create(flame, 0, 0);
    ASSERT_LE(fl->image_index, 7);
    ASSERT_EQ(fl->image_alpha, 0.5);
  }
}

TEST(StageProps, CloudPuffsDriftOutOfStep) {
  StageFixture f;
  World& w = f.start();
  Instance* one = w.create(WHITEPUFFYONE, 100, 100);
  Instance* two = w.create(WHITEPUFFYTWO, 100, 200);
  f.run(50);
  // The puffs set off in opposite directions at the same speed. 400 steps later they must still
  // differ, so their turns never bring them to one speed at that point.
  EXPECT_EQ(one->hspeed(), -2);
  EXPECT_EQ(two->hspeed(), 2);
  f.run(400);
  EXPECT_NE(one->hspeed(), two->hspeed());
}

}  // namespace
}  // namespace veldra

namespace veldra {
namespace {

constexpr int kRunner = 21997;  // a plain instance that runs a sequence

TEST(StageSequences, BonusDropsFallFromTheTopAndTheFifthMomentStartsOverOnlyWhenNothingCameUp) {
  test::StageFixture f;
  for (auto [n, name] : {std::pair{stage::COINONE, "COINONE"}, {stage::EXTRALIFEITEM, "EXTRALIFEITEM"}, {stage::CONTINUEITEM, "CONTINUEITEM"}})
    f.tw.type(n, name);
  f.tw.type(kRunner, "RUNNER");
  // The great depth keeps fallen drops alive. One leaving through the bottom in the same step
  // would lower the count and hide a drop that was just made.
  World& w = f.start(640, 100000);
  int started_over = 0, ended = 0;
  for (int run = 0; run < 40; ++run) {
    Instance* runner = w.create(kRunner, 0, 0);
    w.timeline_start(*runner, "BONUSDROPPINGS", false);
    for (int frame = 0; frame < 200; ++frame) {
      const int before = w.count(stage::COINONE) + w.count(stage::EXTRALIFEITEM) + w.count(stage::CONTINUEITEM);
      // Read before the step, so it names the moment that this step is about to run; afterwards
      // the timeline has moved on or gone back to 0.
      const double position = runner->timeline.position;
      f.run(1);
      const int made = w.count(stage::COINONE) + w.count(stage::EXTRALIFEITEM) + w.count(stage::CONTINUEITEM) - before;
      if (position == 120) {
        // Checks both directions at once: back at 0 exactly when this step made no drop, and not
        // at 0 when it made one.
        EXPECT_EQ(runner->timeline.position == 0, made == 0);
        (made == 0 ? started_over : ended) += 1;
        break;
      }
    }
    // Removed after each run so that the next runner is the only one making drops, and the count
    // before and after a step belongs to it alone.
    w.destroy(*runner);
  }
  // Both outcomes must turn up among the 40 runs; otherwise the comparison above would have been
  // tried on one side only.
  EXPECT_GT(started_over, 0);
  EXPECT_GT(ended, 0);
  w.for_each(stage::COINONE, [](Instance& coin) {
    EXPECT_EQ(coin.vspeed(), 16);
    EXPECT_GE(coin.xstart, 0);
    EXPECT_LT(coin.xstart, 640);
    EXPECT_EQ(coin.ystart, 0);
  });
}

TEST(StageSequences, RubbleFallsFromTheTopAcrossTheStage) {
  test::StageFixture f;
  f.tw.type(kRunner, "RUNNER");
  World& w = f.start(1280, 2000);
  Instance* runner = w.create(kRunner, 0, 0);
  w.timeline_start(*runner, "RUBBLEFALL", false);
  // Long enough for three of each kind, and short enough that none is lost: at 20 a step, 61 steps
  // cover 1220 of the 2000 depth.
  f.run(61);
  for (int type : {stage::ARUBBLE, stage::BRUBBLE, stage::CRUBBLE}) {
    EXPECT_EQ(w.count(type), 3);
    w.for_each(type, [](Instance& r) {
      // The pieces keep 40 pixels away from either side of the 1280-wide stage.
      EXPECT_GE(r.xstart, 40);
      EXPECT_LE(r.xstart, 1240);
      EXPECT_EQ(r.ystart, 0);
    });
  }
  w.for_each(stage::ARUBBLE, [](Instance& r) {
    EXPECT_GE(r.vspeed(), 16);
    EXPECT_LE(r.vspeed(), 20);
  });
}

}  // namespace
}  // namespace veldra
