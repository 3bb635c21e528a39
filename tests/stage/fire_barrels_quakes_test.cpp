// Fire pieces, poppers, barrels, the bomb and the screen quake.
#include <gtest/gtest.h>

#include "stage/fire.hpp"
#include "stage/objects.hpp"
#include "row_names.hpp"
#include "stage_fixture.hpp"

namespace veldra {
namespace {
using namespace stage;
using test::StageFixture;

// Drives small stages step by step and checks fire pieces, barrels, the bomb and quakes through
// instance counts, positions, shared globals and recorded sounds. Each test builds its own
// StageFixture, registers extra sprites or types on it before start(), creates instances in the
// World that start() returns, and advances time with run(). The table-driven suites pass one row
// struct to one test body, and the row's PrintTo gives the text shown for it. As the fixture is
// local, nothing set in w.g carries over to another test.
struct StompCase {
  int piece;
  long long score;
  // Also the expected number of blood splatters: the test compares both counts with this value.
  int squishes;
};

class StageFireStomp : public ::testing::TestWithParam<StompCase> {};
// PrintToStringParamName builds the test name from this text, so it must differ from row to row
// and hold only letters, digits and underscores. A piece not listed here still gets a valid name,
// "Object" and its number.
void PrintTo(const StompCase& row, std::ostream* os) {
  *os << test::name_of(row.piece, {{FIREDEBRI, "FIREDEBRI"}, {FIREPOPPERUP, "FIREPOPPERUP"}});
}

TEST_P(StageFireStomp, AStompSquashesThePieceForItsPoints) {
  const StompCase& k = GetParam();
  StageFixture f;
  World& w = f.start();
  Instance* piece = w.create(k.piece, 100, 100);
  // Clears whatever speed creation gave the piece, so that the warrior's approach decides the
  // contact.
  piece->set_speed(0);
  Instance* warrior = w.create(PLAYERDUMMY, 100, 80);
  // y grows downward, so the warrior starts 20 pixels above the piece and moves down onto it. A
  // stomp depends on coming from above.
  warrior->set_vspeed(2);
  f.run(1);
  EXPECT_FALSE(piece->alive);
  EXPECT_EQ(w.score, k.score);
  auto s = f.sounds();
  EXPECT_EQ(std::count(s.begin(), s.end(), "play:SQUISH"), k.squishes);
  // 90 is straight up. The warrior came in moving down, so this shows the bounce off the piece.
  EXPECT_EQ(warrior->direction(), 90);
  EXPECT_EQ(w.count(ENEMYBLOODSPLATTER), k.squishes);
}

INSTANTIATE_TEST_SUITE_P(StageRows, StageFireStomp,
                         ::testing::Values(StompCase{FIREDEBRI, 100, 1}, StompCase{FIREPOPPERUP, 200, 2}),
                         ::testing::PrintToStringParamName());

TEST(StageFire, ASideTouchClosesTheGateWithoutAHitAndTheGateReopens) {
  StageFixture f;
  World& w = f.start();
  w.g.direc = 1;
  w.create(FIREPOPPERUP, 100, 100);
  Instance* warrior = w.create(PLAYERDUMMY, 100, 90);
  warrior->set_hspeed(3);
  f.run(1);
  EXPECT_EQ(w.g.hurtme, 0);
  EXPECT_EQ(w.g.healthpone, 100);
  EXPECT_EQ(w.count(test::kStandInHurts) + w.count(test::kStandInHurtBig), 0);
  // The warrior goes first: one still touching the popper could close the gate again while the
  // steps run out.
  w.destroy(*warrior);
  f.run(kFireGateSteps);
  EXPECT_EQ(w.g.hurtme, 1) << "the player must not stay unhurtable for good";
  EXPECT_EQ(w.count(FIREHURTGATE), 0);
}

TEST(StageFire, EveryPopperMomentMakesEveryEmitterEmit) {
  StageFixture f;
  World& w = f.start();
  w.create(POPPEREMBERS, 100, 100);
  w.create(POPPEREMBERS, 300, 100);
  f.run(1);  // moment 0 of each runner: two emitters, twice each
  // Each of the two runners makes both emitters emit, so 2 x 2 = 4. If a moment reached just its
  // own emitter, the count would be 2.
  EXPECT_EQ(w.count(FIREPOPLEFT), 4);
  EXPECT_EQ(w.count(FIREPOPRIGHT), 0);
}

TEST(StageFire, FirePiecesFallNoFasterThanTwelveAndLeaveTheScene) {
  StageFixture f;
  World& w = f.start(640, 480);
  Instance* debris = w.create(FIREDEBRI, 100, 0);
  EXPECT_EQ(debris->vspeed(), 15);
  f.run(2);
  // The debris is created at 15, above the limit, so two steps are enough to see it cut down. The
  // bound leaves half a pixel of slack over twelve.
  EXPECT_LE(debris->vspeed(), 12.5);
  // 60 steps at about 12 pixels cover some 720, more than the scene's height of 480.
  f.run(60);
  EXPECT_EQ(w.count(FIREDEBRI), 0);
}

TEST(StageFire, SpittersBreatheAndRemoveTheirBreathsSoNoneAccumulate) {
  StageFixture f;
  World& w = f.start();
  w.create(FIRESPITTERL, 100, 100);
  w.create(FIRESPITTERR, 300, 100);
  int most = 0;
  // The peak is sampled after every step, because a single count at the end could fall between two
  // breaths or miss a short pile-up.
  for (int i = 0; i < 3000; ++i) {
    f.run(1);
    most = std::max(most, w.count(DRAGBREATHL) + w.count(DRAGBREATHR));
  }
  EXPECT_GE(most, 1);
  // Two spitters share this ceiling, which leaves room for one live breath each.
  EXPECT_LE(most, 2);
}

TEST(StageFire, SkullFiresKeepShootingVolleysThatLeaveTheScene) {
  StageFixture f;
  World& w = f.start(640, 480);
  w.create(BLSKULLFIRE, 100, 400);
  int volleys = 0;
  for (int i = 0; i < 1000; ++i) {
    int before = w.count(BLSKULLS);
    f.run(1);
    // A volley shows as a rise in the count within one step; a step in which as many skulls leave
    // as appear is not counted.
    if (w.count(BLSKULLS) > before) ++volleys;
    ASSERT_LE(w.count(BLSKULLS), 2);
  }
  // 1000 steps hold five rounds of 200, or 20 volleys; asking for 16 leaves one whole round of
  // slack.
  EXPECT_GE(volleys, 16);  // four every 200 steps, for ever
}

TEST(StageFire, SkyFireFallsFromTheViewTopAndGoes) {
  StageFixture f;
  World& w = f.start(640, 480);
  w.create(FIREFIREGO, 0, 0);
  for (int i = 0; i < 600; ++i) f.run(1);
  EXPECT_LE(w.count(FIREFROMSKY), 7);
}

// --- barrels ---
struct StackCase {
  const char* what;
  int lower, upper;
  bool stays_on_top;
};

class StageBarrelStack : public ::testing::TestWithParam<StackCase> {};
void PrintTo(const StackCase& row, std::ostream* os) { *os << row.what; }

TEST_P(StageBarrelStack, ABarrelLandsOnlyOnItsOwnType) {
  const StackCase& k = GetParam();
  StageFixture f;
  // The origin (16, 40) is the bottom middle of a 32 x 40 sprite, so a barrel's y is its
  // underside. Resting on the floor gives y 400, and standing on another barrel gives 400 - 40 =
  // 360.
  f.tw.sprite("oildebarrel", 32, 40, 16, 40);
  f.tw.sprite("chemdbarrel", 32, 40, 16, 40);
  World& w = f.start();
  w.create(MAINFLOOR, 0, 400);
  Instance* lower = w.create(k.lower, 300, 400);
  Instance* upper = w.create(k.upper, 300, 200);
  if (k.upper == CHEMDBARREL) upper->set_vspeed(6);
  f.run(60);
  // The lower barrel must keep its place whether the upper one lands on it or passes through.
  EXPECT_EQ(lower->y, 400) << k.what;
  if (k.stays_on_top)
    EXPECT_EQ(upper->y, 360) << k.what;
  else
    EXPECT_EQ(upper->y, 400) << k.what << ": falls through to the floor";
}

INSTANTIATE_TEST_SUITE_P(StageRows, StageBarrelStack,
                         ::testing::Values(StackCase{"oil on oil", OILDEBARREL, OILDEBARREL, true},
                                           StackCase{"oil on chemical", CHEMDBARREL, OILDEBARREL, false}),
                         test::NameByWhat{});

// Every floor a barrel meets holds it: it comes to rest with its bottom on
// the floor's top and stays there (a wall the walkers turn at included).
struct LandingCase {
  const char* what;
  int barrel, floor;
};

class StageBarrelLanding : public ::testing::TestWithParam<LandingCase> {};
void PrintTo(const LandingCase& row, std::ostream* os) { *os << row.what; }

TEST_P(StageBarrelLanding, AFallingBarrelComesToRestOnTheFloorTop) {
  const LandingCase& k = GetParam();
  StageFixture f;
  f.tw.sprite("oildebarrel", 32, 40, 16, 40);
  f.tw.sprite("chemdbarrel", 32, 40, 16, 40);
  // A row's extra floor type is registered only when that row needs it, and before start(). The
  // wall is not marked solid while the barrel floor is, so landing is tested on both kinds.
  if (k.floor == ENEMYWALL) f.tw.type(ENEMYWALL, "ENEMYWALL").sprite("floor");
  if (k.floor == BARRELFLOOR) f.tw.type(BARRELFLOOR, "BARRELFLOOR").sprite("floor").solid();
  World& w = f.start();
  w.create(k.floor, 0, 400);
  Instance* barrel = w.create(k.barrel, 300, 300);
  // The chemical barrel is given its fall by hand, while the oil barrel has to start falling by
  // itself. At 6 a step the 100 pixels to the floor take about 17 of the 60 steps.
  if (k.barrel == CHEMDBARREL) barrel->set_vspeed(6);
  f.run(60);
  EXPECT_NEAR(barrel->y, 400, 1) << k.what;
  EXPECT_EQ(barrel->vspeed(), 0) << k.what;
}

INSTANTIATE_TEST_SUITE_P(StageRows, StageBarrelLanding,
                         ::testing::Values(LandingCase{"oil on solid floor", OILDEBARREL, MAINFLOORSOLID},
                                           LandingCase{"oil on main floor", OILDEBARREL, MAINFLOOR},
                                           LandingCase{"oil on barrel floor", OILDEBARREL, BARRELFLOOR},
                                           LandingCase{"oil on enemy wall", OILDEBARREL, ENEMYWALL},
                                           LandingCase{"chemical on enemy wall", CHEMDBARREL, ENEMYWALL}),
                         test::NameByWhat{});

TEST(StageBarrels, StandingOnTheBombMakesOneExplosionAStep) {
  StageFixture f;
  f.tw.sprite("explodetoall", 32, 32, 0, 0, 10);
  World& w = f.start();
  Instance* bomb = w.create(TNTBOMB, 100, 100);
  w.create(PLAYERDUMMY, 100, 90);
  f.run(4);
  EXPECT_TRUE(bomb->alive);
  // Four after four steps needs one explosion made in each step and none of them gone yet, with
  // the bomb surviving its own blasts.
  EXPECT_EQ(w.count(EXPLODETOALL), 4);
}

TEST(StageBarrels, TouchingTheOilBarrelPuffsSmokeTenPixelsToItsRight) {
  StageFixture f;
  World& w = f.start();
  w.create(MAINFLOORSOLID, 0, 116);
  w.create(OILDEBARREL, 100, 100);
  w.create(PLAYERDUMMY, 100, 90);
  f.run(1);
  // Stops the test here if there is no burst, since back() on an empty container is undefined.
  ASSERT_FALSE(w.particles.bursts.empty());
  EXPECT_EQ(w.particles.bursts.back().x, 110);
  EXPECT_EQ(w.particles.bursts.back().kind, BurstKind::RisingSmoke);
}

// --- quakes ---
TEST(StageQuakes, AQuakeShakesThePortAndComesBackToRestAfter80Steps) {
  StageFixture f;
  World& w = f.start();
  // The rest position differs in x and y, is not 0, and lies outside the 8 to 23 range of the
  // shake, so a shaken port cannot pass for one at rest.
  w.g.defaultshake_x = 3;
  w.g.defaultshake_y = 5;
  w.create(QUAKES, 0, 0);
  EXPECT_TRUE(f.heard("play:QUAKE"));
  // Steps 1 to 79 must all shake; the 80th puts the port back. Raising or lowering the quake's
  // length by one step breaks one of the two checks.
  for (int i = 0; i < 79; ++i) {
    f.run(1);
    ASSERT_GE(w.views[0].port_x, 8);
    ASSERT_LT(w.views[0].port_x, 24);
    ASSERT_GE(w.views[0].port_y, 8);
    ASSERT_LT(w.views[0].port_y, 24);
  }
  f.run(1);
  EXPECT_EQ(w.views[0].port_x, 3);
  EXPECT_EQ(w.views[0].port_y, 5);
  EXPECT_EQ(w.count(CONTROLQUAKE), 0);
  EXPECT_EQ(w.count(QUAKES), 1) << "stays, idle";
}

TEST(StageQuakes, TheFirstOfTwoQuakesEndsBoth) {
  StageFixture f;
  World& w = f.start();
  w.create(QUAKES, 0, 0);
  f.run(40);
  w.create(QUAKES, 0, 0);
  // By now the first quake has run 80 steps and the second just 40, yet no controller may be left.
  f.run(40);
  EXPECT_EQ(w.count(CONTROLQUAKE), 0);
  EXPECT_EQ(w.views[0].port_x, 0);
  // A few steps more show that the second quake does not start shaking the port again.
  f.run(5);
  EXPECT_EQ(w.views[0].port_x, 0);
}

TEST(StageQuakes, AQuakeMakerStartsAQuakeWhenTouched) {
  StageFixture f;
  World& w = f.start();
  w.create(QUAKEMAKER, 100, 100);
  w.create(PLAYERDUMMY, 100, 100);
  f.run(1);
  EXPECT_EQ(w.count(QUAKEMAKER), 0);
  EXPECT_EQ(w.count(QUAKES), 1);
  EXPECT_EQ(w.count(CONTROLQUAKE), 1);
}

TEST(StageQuakes, AWholeSceneQuakeDropsRubbleAboveThePlayerAndEndsWithTheScene) {
  StageFixture f;
  World& w = f.start(1200, 1000);
  w.create(PLAYERDUMMY, 100, 700);
  w.create(ALLLEVQUAKE, 0, 0);
  for (int type : {ARUBBLE, BRUBBLE, CRUBBLE}) EXPECT_EQ(w.count(type), 5);
  // The player stands at y 700, so rubble at 220 starts 480 pixels above it and falls at 12 a
  // step.
  w.for_each(BRUBBLE, [](Instance& r) {
    EXPECT_EQ(r.y, 220);
    EXPECT_EQ(r.vspeed(), 12);
  });
  EXPECT_EQ(w.count(CONTROLQUAKE), 1);
  f.run(3);
  // Changed while the quake is running: the port must return to the value in force when the quake
  // ends, not to the one it started with.
  w.g.defaultshake_x = 2;
  // The event is fired straight at the instance, with no change of scene, so this world's port and
  // counts can still be read afterwards.
  w.fire(*w.first(ALLLEVQUAKE), Ev::SceneEnd);
  EXPECT_EQ(w.views[0].port_x, 2);
  EXPECT_EQ(w.count(CONTROLQUAKE), 0);
}

TEST(StageQuakes, AWholeSceneQuakeWithNoPlayerYetDoesNotFail) {
  StageFixture f;
  World& w = f.start(1200, 1000);
  // Without a player there is no position to place the rubble over, but all five pieces must still
  // be made and the next steps must run.
  w.create(ALLLEVQUAKE, 0, 0);
  EXPECT_EQ(w.count(ARUBBLE), 5);
  f.run(2);
}

}  // namespace
}  // namespace veldra
