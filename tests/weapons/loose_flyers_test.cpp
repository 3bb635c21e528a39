// The shots, reapers, light beam and bone dust without a thrower.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/charger_objects.hpp"
#include "enemies/cycle_objects.hpp"
#include "enemies/flier_objects.hpp"
#include "enemies/shooter_objects.hpp"
#include "enemies/walker_objects.hpp"
#include "loose_fixture.hpp"
#include "stage/objects.hpp"
#include "weapons/loose_beam.hpp"
#include "weapons/loose_reapers.hpp"
#include "weapons/loose_shots.hpp"

namespace veldra {
namespace {

using test::LooseRange;
// The tests put a flyer into a fresh range by its type number, run a counted number of steps and
// then look at the instance, the sounds, the particle bursts or the views. Expected numbers come
// partly from the constants and rows of the weapon headers and partly from literals written here.
// A flyer is often held both as a reference, to read its motion, and as an id, because a lookup by
// id tells whether it still exists after a step. Step counts are exact: several tests check the
// step before a change and then the step of the change itself.
constexpr double kEps = 1e-9;

// --- the shots with rows of their own ---

TEST(LooseShot, EachRowSoundsFallsAndChangesOnceAsItsRowSays) {
  using namespace loose_shots;
  for (const LooseShotRow& row : kLooseShots) {
    SCOPED_TRACE(row.name);
    LooseRange r;
    Instance& shot = r.thrown(row.number, 2000, 1000, 0, 0);
    const int id = shot.id;
    // Checked before the first step, so the sound has to come from the creation; a row with an
    // empty sound must stay silent.
    EXPECT_EQ(r.heard(std::string(row.sound)), !row.sound.empty());
    r.run(1);
    EXPECT_NEAR(shot.gravity, row.fall, kEps);
    if (row.fall != 0) {
      EXPECT_EQ(shot.gravity_direction, 270);
    }
    if (row.timed == Timed::None) continue;
    // One step has already run, so this stops at step `at` - 1 and the next single step is the one
    // that makes the change. It needs `at` to be 2 or more.
    r.run(row.at - 2);
    const double gravity = shot.gravity;
    r.run(1);
    ASSERT_TRUE(r.w.find(id));
    if (row.timed == Timed::Fall) {
      // No pull before the timed step means no fall speed has built up. The vertical speed checked
      // below is therefore exactly one step's gravity, which also shows that the change takes
      // effect before that step's motion.
      EXPECT_EQ(gravity, 0);
      EXPECT_NEAR(shot.gravity, row.value, kEps) << "for good, the speed kept";
      EXPECT_EQ(shot.gravity_direction, 270);
      EXPECT_NEAR(shot.vspeed(), row.value, kEps);
    } else {
      EXPECT_NEAR(shot.direction(), row.value, 1e-6);
      EXPECT_NEAR(shot.speed(), row.speed, kEps);
    }
  }
}

TEST(LooseShot, TheBurningStarFlaresGreenWhenMade) {
  LooseRange r;
  r.thrown(obj::WEAPONtelekinisesburn, 500, 500, 0, 0);
  ASSERT_FALSE(r.w.particles.bursts.empty());
  const ParticleBurst& b = r.w.particles.bursts.back();
  EXPECT_EQ(b.kind, BurstKind::Explosion);
  EXPECT_EQ(b.size, BurstSize::Medium);
  EXPECT_EQ(b.color, bgr(128, 255, 0));
  EXPECT_TRUE(b.above);
  EXPECT_TRUE(r.heard("DISAPPEARS"));
}

// The thunder has no end of its own but leaving the scene wholly; the others
// go by their rows' views and edge.
TEST(LooseShot, WhereEachOneEnds) {
  // `view1` goes to the range's constructor and says whether view 1 is shown; `lives` is whether
  // the shot still exists after one step at (x, y). The same place can give different answers by
  // type: touching the edge at x 4 ends the rock but not the bloody bone.
  struct Case {
    const char* what;
    int type;
    double x, y;
    bool view1;
    bool lives;
  };
  const Case cases[] = {
      {"thunder touching the scene's edge", obj::WEAPONthunderR, 2, 240, false, true},
      {"thunder outside a shown view 1", obj::WEAPONthunderR, 500, 240, true, true},
      {"thunder wholly outside the scene", obj::WEAPONthunderR, -60, 240, false, false},
      {"right snake touching the edge", obj::WEAPONsnakeR, 4, 240, false, true},
      {"right snake outside a shown view 1", obj::WEAPONsnakeR, 500, 240, true, true},
      {"left snake outside a shown view 1", obj::WEAPONsnakeL, 500, 240, true, false},
      {"rock touching the edge", obj::WEAPONrockR, 4, 240, false, false},
      {"bloody bone touching the edge", obj::WEAPONbloodyboneR, 4, 240, false, true},
      {"right star outside a shown view 1", obj::WEAPONstarR, 500, 240, true, false},
      {"right star touching the edge", obj::WEAPONstarR, 4, 240, false, true},
      {"left star touching the edge", obj::WEAPONstarL, 4, 240, false, false},
      {"popcorn outside a shown view 1", obj::WEAPONpopcorn, 500, 240, true, false},
  };
  for (const Case& c : cases) {
    test::ThrownRange r(c.view1);
    const int id = r.thrown(c.type, c.x, c.y, 0, 0).id;
    // With speed and gravity at zero the shot stays where it was put, so its place alone decides
    // whether it ends.
    r.w.find(id)->set_speed(0);
    r.w.find(id)->gravity = 0;
    r.run(1);
    EXPECT_EQ(r.w.find(id) != nullptr, c.lives) << c.what;
  }
}

TEST(LooseShot, TheBloodyBoneEndsSilentlyOnThePlayer) {
  LooseRange r;
  Instance& player = r.player(500, 500);
  // The bone has no speed of its own here, so it already has to overlap the player from 30 above
  // the player's origin for one step to end it.
  const int id = r.thrown(obj::WEAPONbloodyboneR, player.x, player.y - 30, 0, 0).id;
  r.run(1);
  EXPECT_FALSE(r.w.find(id));
  EXPECT_TRUE(r.w.sound.this_frame().empty());
}

TEST(LooseShot, TheSecondAxesBecomeTheAxePropsOnFloorsAndStopMarkers) {
  struct Case {
    int axe, prop, floor;
  };
  for (const Case& c : {Case{obj::WEAPONAXETWOR, obj::AXEPROPROBJ, obj::MAINFLOORSOLID},
                        Case{obj::WEAPONAXETWOL, obj::AXEPROPLOBJ, obj::MAINFLOOR},
                        Case{obj::WEAPONAXETWOR, obj::AXEPROPROBJ, obj::STOPMARKER}}) {
    SCOPED_TRACE(c.axe);
    LooseRange r;
    r.block(c.floor, 0, 300, 4000, 32);
    // Direction 270 is down: from y 290 at speed 12 the axe reaches 302 in one step, past the
    // floor's top at 300.
    Instance& axe = r.thrown(c.axe, 500, 290, 270, 12);
    const int id = axe.id;
    r.run(1);
    if (!r.w.types().has(c.prop)) {
      EXPECT_FALSE(r.w.find(id)) << "a prop not built leaves nothing";
      continue;
    }
    // The axe turns into the prop in place: the id is kept and the reference `axe` now reads the
    // prop's type and alarms.
    ASSERT_TRUE(r.w.find(id));
    EXPECT_EQ(axe.type, c.prop);
    EXPECT_EQ(axe.alarm[0], -1) << "the axe's turn is not the prop's";
  }
}

// A roll of 0 sets an alarm that never runs: that popcorn stays silent; any
// other roll sounds once, at that step.
TEST(Popcorn, ARollOfZeroStaysSilentAnyOtherSoundsOnceAtItsStep) {
  bool seen_zero = false, seen_other = false;
  // Seeds are tried until one popcorn of each sort has turned up. The limit keeps the search
  // finite, and the final check fails if either sort was never met.
  for (uint64_t seed = 1; seed < 5000 && !(seen_zero && seen_other); ++seed) {
    LooseRange r(640, 9000);
    r.w.rng.reseed(seed);
    Instance& corn = *r.w.create(obj::WEAPONpopcorn, 320, 400);
    // An alarm of 0 and an unset, negative one both count as a roll of 0 here.
    const int roll = corn.alarm[0] > 0 ? corn.alarm[0] : 0;
    // Only the first popcorn of each sort is run through its steps; later seeds that give a sort
    // already seen are skipped.
    if (roll == 0 ? seen_zero : seen_other) continue;
    (roll == 0 ? seen_zero : seen_other) = true;
    SCOPED_TRACE(roll);
    EXPECT_EQ(corn.speed(), loose_shots::kPopcornSpeed);
    const double d = corn.direction();
    EXPECT_TRUE(d == 45 || d == 90 || d == 135) << d;
    int heard = 0, at = -1;
    // Running five steps past the longest wait leaves room to catch a second or late sound. A roll
    // of 7, for example, must be heard once, with `at` equal to 7.
    for (int step = 1; step <= loose_shots::kPopcornLongestWait + 5; ++step) {
      r.run(1);
      if (r.heard("EXPLOSIVES")) ++heard, at = step;
    }
    EXPECT_EQ(heard, roll == 0 ? 0 : 1);
    if (roll != 0) {
      EXPECT_EQ(at, roll);
    }
  }
  EXPECT_TRUE(seen_zero && seen_other);
}

TEST(BoneDust, SinksSlowlySmokesAndIsGoneAtStepTwenty) {
  LooseRange r;
  Instance& dust = r.thrown(obj::WEAPONbonepowder, 500, 500, 0, 0);
  const int id = dust.id;
  r.run(19);
  ASSERT_TRUE(r.w.find(id));
  // The dust starts without speed, so after 19 steps its fall speed is 19 times the gravity of one
  // step.
  EXPECT_NEAR(dust.vspeed(), 19 * loose_shots::kDustFall, 1e-9);
  EXPECT_EQ(r.w.particles.bursts.back().kind, BurstKind::Smoke);
  EXPECT_EQ(r.w.particles.bursts.back().color, bgr(192, 192, 192));
  r.run(1);
  EXPECT_FALSE(r.w.find(id));
}

// --- reapers ---

TEST(Reaper, TheLeftOneKillsItsEightForAHundredEachLeavingNothing) {
  for (int enemy : reapers::kReaperKills) {
    SCOPED_TRACE(enemy);
    LooseRange r;
    r.block(obj::MAINFLOORSOLID, 0, 1000, 4000, 32);
    Instance& foe = *r.w.create(enemy, 2000, 0);
    r.stand(foe, 1002);
    // The reaper is laid on the middle of the foe's box rather than on its origin, so the two
    // overlap wherever the sprite's origin lies.
    const Box b = r.w.box_of(foe);
    const int foe_id = foe.id;
    // Counted before the reaper is made. When foe and reaper both vanish, one instance fewer than
    // this must be left; any remains would raise the number.
    const size_t before = r.w.instances().size();
    const int reaper = r.thrown(obj::WEAPONreaperL, (b.left + b.right) / 2, (b.top + b.bottom) / 2, 0, 0).id;
    r.run(1);
    EXPECT_FALSE(r.w.find(foe_id));
    EXPECT_FALSE(r.w.find(reaper)) << "used up";
    EXPECT_EQ(r.w.score, reapers::kKillScore);
    EXPECT_EQ(r.w.instances().size(), before - 1) << "no remains";
  }
}

TEST(Reaper, TheOthersHaveNoKillsOfTheirOwnTheirKindAnswers) {
  const Registry& types = test::shipped_assets().types;
  EXPECT_EQ(types[obj::WEAPONreaperL].own_collisions.size(), reapers::kReaperKills.size());
  EXPECT_TRUE(types[obj::WEAPONreaperR].own_collisions.empty());
  EXPECT_TRUE(types[obj::WEAPONbloodreaperR].own_collisions.empty());
  LooseRange r;
  r.block(obj::MAINFLOORSOLID, 0, 1000, 4000, 32);
  Instance& foe = *r.w.create(obj::BLACKBONE, 2000, 0);
  r.stand(foe, 1002);
  const Box b = r.w.box_of(foe);
  r.thrown(obj::WEAPONreaperR, (b.left + b.right) / 2, (b.top + b.bottom) / 2, 0, 0);
  r.run(1);
  EXPECT_EQ(r.w.count(obj::DISAPPEARPROP), 1) << "the vanishing kind's kill";
}

TEST(Reaper, FliesAsMadeTurnsOnceTowardThePlayerAndEndsEighteenStepsLater) {
  // `turn` is the step in which the reaper aims at the player, and `rise` is the upward speed it
  // gains in each step. The right reaper has -0.8 * 7 = -5.6 of vertical speed just before its
  // turn.
  struct Case {
    const char* what;
    int reaper;
    bool player;
    int turn;
    double rise;
  };
  const Case cases[] = {
      {"right reaper", obj::WEAPONreaperR, true, 8, 0.8},
      {"left reaper", obj::WEAPONreaperL, true, 8, 0.8},
      {"blood reaper", obj::WEAPONbloodreaperR, true, 18, 0},
      {"right reaper, no player in play", obj::WEAPONreaperR, false, 8, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LooseRange r;
    Instance& player = r.player(1000, 1500);
    // The player still exists but is deactivated, so the reaper must find no target and simply
    // keep its course.
    if (!c.player) r.w.deactivate_type(obj::PLAYERDUMMY);
    Instance& reaper = r.thrown(c.reaper, 2000, 1000, 180, 5);
    const int id = reaper.id;
    EXPECT_TRUE(r.heard("MAGICDOWN"));
    r.run(c.turn - 1);
    EXPECT_NEAR(reaper.hspeed(), -5, kEps) << "its own motion until the turn";
    EXPECT_NEAR(reaper.vspeed(), -c.rise * (c.turn - 1), 1e-6) << "bent upward";
    // Taken before the turning step because the aim is worked out from where the reaper stands
    // before it moves. The right reaper has gone 7 steps at 5 to the left by then, so x is 2000 -
    // 35 = 1965.
    const double x = reaper.x, y = reaper.y, vy = reaper.vspeed();
    r.run(1);
    if (c.player) {
      const double d = std::hypot(player.x - x, player.y - y);
      EXPECT_NEAR(reaper.hspeed(), reapers::kHoming * (player.x - x) / d, 1e-6);
      // The homing speed replaces the old motion, and the same step's rise is then added on top,
      // hence the extra -`rise`.
      EXPECT_NEAR(reaper.vspeed(), reapers::kHoming * (player.y - y) / d - c.rise, 1e-6);
    } else {
      EXPECT_NEAR(reaper.hspeed(), -5, kEps);
      EXPECT_NEAR(reaper.vspeed(), vy - c.rise, 1e-6);
    }
    // Alarm 1, set to 18 by alarm 0, is counted in that step's alarms too.
    r.run(reapers::kLastFlight - 2);
    // For a turn at step 8 this is step 24, the last in which the reaper exists; it is gone after
    // step 25.
    EXPECT_TRUE(r.w.find(id));
    r.run(1);
    EXPECT_FALSE(r.w.find(id));
  }
}

// --- light beam ---

TEST(LightBeam, ShowsViewOneFollowingThePlayerUntilTheSceneEnds) {
  LooseRange r(4000, 1000, true);
  Instance& player = r.player(320, 600);
  // One step lets view 0 settle on the player before it is copied for comparison with view 1.
  r.run(1);
  const View zero = r.w.views[0];
  Instance& beam = r.thrown(obj::WEAPONULTRA, 600, 500, 0, 40);
  EXPECT_TRUE(r.heard("PHOEX"));
  EXPECT_FALSE(r.w.views[0].visible);
  EXPECT_TRUE(r.w.views[1].visible);
  EXPECT_FALSE(r.w.views[2].visible);
  EXPECT_EQ(r.w.views[1].x, zero.x);
  EXPECT_EQ(r.w.views[1].w, zero.w);
  EXPECT_EQ(beam.image_blend, light_beam::kWhite);
  EXPECT_EQ(beam.image_alpha, 0.6);
  player.x = 3000;
  r.run(1);
  EXPECT_EQ(r.w.views[1].x, r.w.views[0].x) << "view 1 follows the player as view 0 does";
  // Equality alone would also hold if both views had stayed put; this shows that they really moved
  // after the player.
  EXPECT_GT(r.w.views[1].x, 2000);
  EXPECT_EQ(r.w.sprites()[beam.sprite].name, "phoenixlightR");
  // Turning the beam round by hand shows that its sprite is chosen anew in a step from its
  // direction, not fixed at creation.
  beam.set_motion(180, 40);
  r.run(1);
  EXPECT_EQ(r.w.sprites()[beam.sprite].name, "phoenixlightL");

  const int id = beam.id;
  // At 40 a step, 200 steps cover 8000, twice the scene's width of 4000, so the beam is bound to
  // have left it.
  r.run(200);
  EXPECT_FALSE(r.w.find(id)) << "gone once wholly outside the scene";
  EXPECT_TRUE(r.w.views[1].visible);
  EXPECT_FALSE(r.w.views[0].visible) << "nothing switches back";
  r.w.restart_scene();
  r.run(1);
  EXPECT_TRUE(r.w.views[0].visible);
  EXPECT_FALSE(r.w.views[1].visible);
}

}  // namespace
}  // namespace veldra
