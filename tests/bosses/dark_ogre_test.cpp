// The Dark Ogre beyond the pattern: its facing gate and two charges, the end
// of a charge, the turn markers and the fireball steering.
#include <gtest/gtest.h>

#include <cmath>

#include "boss_harness.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/dark_ogre.hpp"
#include "enemies/shot_objects.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kOgre = boss::rows::kOgre;
constexpr double kX = 400, kY = 400;  // where the Ogre stands, on its floor

// The Ogre's four sprites as 64 x 64 boxes: its bands reach 300 px beyond
// them, so a 32 px player 280 px left of its left edge (or right of its right
// edge) stands in a band.
struct OgreWorld {
  BossHarness h{boss::install_dark_ogre, kOgre};
  World* w = nullptr;
  Instance* ogre = nullptr;

  OgreWorld() {
    for (const char* s : {"titanL", "titanR", "titanattackL", "titanattackR"}) h.tw.sprite(s, 64, 64);
    h.tw.sprite("fireball", 16, 16);
    h.tw.type(obj::BLUEFIREBALL, "BLUEFIREBALL").sprite("fireball");
    w = &h.start();
    ogre = &h.boss(kOgre, 10, 1, kX, kY);
  }
  // Walking (or falling) as given, with `shootok` as given.
  void moving(double direction, double speed, int shootok) {
    ogre->set_motion(direction, speed);
    boss::set_shootok(*ogre, shootok);
  }
  Instance& player_behind() { return *w->create(obj::PLAYERDUMMY, kX - 280, kY + 20); }
  Instance& player_ahead() { return *w->create(obj::PLAYERDUMMY, kX + 64 + 280 - 32, kY + 20); }
  std::string sprite() const { return w->sprites()[ogre->sprite].name; }
  void run(int frames) { h.run(frames); }
};

void expect_motion(const Instance& i, double direction, double speed) {
  EXPECT_NEAR(i.speed(), speed, 1e-9);
  EXPECT_NEAR(i.direction(), direction, 1e-9);
}

TEST(DarkOgre, IsCreatedWalkingLeftAt8WithItsCounterItsFlagsAndItsSequence) {
  OgreWorld o;
  Instance& fresh = *o.w->create(obj::OGRETITAN, 100, 100);
  expect_motion(fresh, 180, 8);
  EXPECT_EQ(boss::hitme(fresh), 1);
  EXPECT_EQ(boss::shootok(fresh), 1);
  EXPECT_EQ(o.w->g.ogrekill, 10);
  EXPECT_TRUE(fresh.timeline.running);
  EXPECT_TRUE(fresh.timeline.loop);
  EXPECT_EQ(fresh.timeline.timeline, boss::kFollowBlastTimeline);
}

// Its creation starts the riders' path on every rider there is, from where
// each stands, at 8 and reversing.
TEST(DarkOgre, ItsCreationStartsTheRidersPathOnEveryRider) {
  BossHarness h{boss::install_dark_ogre, kOgre};
  for (const char* s : {"titanL", "titanR"}) h.tw.sprite(s, 64, 64);
  h.tw.type(obj::HORDEBOSS, "HORDEBOSS").sprite("harnessbody");
  PathDef path;
  path.name = std::string(boss::kRiderPath);
  path.points = {{0, 0}, {480, 0}};
  const int index = h.tw.assets.paths.add(path);
  World& w = h.start();
  Instance& near = *w.create(obj::HORDEBOSS, 100, 200);
  Instance& far = *w.create(obj::HORDEBOSS, 700, 300);
  w.create(obj::OGRETITAN, 400, 400);
  for (const Instance* rider : {&near, &far}) {
    EXPECT_EQ(rider->path.path, index);
    EXPECT_EQ(rider->path.speed, boss::kRiderPathSpeed);
    EXPECT_EQ(rider->path.end, PathEnd::Reverse);
    EXPECT_FALSE(rider->path.absolute);
    EXPECT_EQ(rider->path.xoffset, rider->x);  // laid from where it stands
    EXPECT_EQ(rider->path.yoffset, rider->y);
  }
}

// Facing exactly left, it never charges, wherever the player is.
struct GateCase {
  const char* what;
  int shootok;
  bool behind;
};
class OgreGate : public ::testing::TestWithParam<GateCase> {};
TEST_P(OgreGate, FacingLeftItNeverCharges) {
  const GateCase& k = GetParam();
  OgreWorld o;
  o.moving(180, 8, k.shootok);
  if (k.behind) o.w->create(obj::PLAYERDUMMY, kX + 64 + 280 - 32, kY + 20);  // behind a left walker: to its right
  else o.w->create(obj::PLAYERDUMMY, kX - 280, kY + 20);
  o.run(1);
  expect_motion(*o.ogre, 180, 8);
  EXPECT_EQ(o.sprite(), "titanL");
  EXPECT_EQ(o.ogre->alarm[0], -1);
}
INSTANTIATE_TEST_SUITE_P(Cases, OgreGate,
                         ::testing::Values(GateCase{"ready, player ahead", 1, false}, GateCase{"ready, player behind", 1, true},
                                           GateCase{"resting, player ahead", 0, false},
                                           GateCase{"resting, player behind", 0, true}));

// Facing right and ready, a player 300 px behind turns it about: the left
// charge is added to the walk, titanattackL shows for one step.
struct TurnCase {
  const char* what;
  double from_speed, to_speed;
};
class OgreTurnAbout : public ::testing::TestWithParam<TurnCase> {};
TEST_P(OgreTurnAbout, ThePlayerBehindTurnsItAboutForOneStepOfTheAttackSprite) {
  const TurnCase& k = GetParam();
  OgreWorld o;
  o.moving(0, k.from_speed, 1);
  o.player_behind();
  o.run(1);
  expect_motion(*o.ogre, 180, k.to_speed);
  EXPECT_EQ(o.sprite(), "titanattackL");
  EXPECT_EQ(o.ogre->alarm[0], boss::kOgreChargeSteps);
  EXPECT_EQ(boss::shootok(*o.ogre), 1);
  o.run(1);
  EXPECT_EQ(o.sprite(), "titanL");
  EXPECT_EQ(o.ogre->alarm[0], boss::kOgreChargeSteps - 1);
  expect_motion(*o.ogre, 180, k.to_speed);
}
INSTANTIATE_TEST_SUITE_P(Cases, OgreTurnAbout,
                         ::testing::Values(TurnCase{"after a marker, 6 to 8", 6, 8}, TurnCase{"after a charge, 8 to 6", 8, 6}));

// Falling, its direction is neither 0 nor 180: the gate is open and a left
// charge adds 14 to the left to the fall.
TEST(DarkOgre, FallingTheGateIsOpenAndALeftChargeAddsToTheFall) {
  OgreWorld o;
  o.ogre->y = kY - 200;  // off its floor
  o.moving(270, 2, 1);
  o.w->create(obj::PLAYERDUMMY, kX - 280, kY - 180);
  o.run(1);
  EXPECT_NEAR(o.ogre->hspeed(), -14, 1e-9);
  EXPECT_GT(o.ogre->vspeed(), 2);
  EXPECT_EQ(o.sprite(), "titanattackL");
}

// A player ahead is ignored while it is ready; after a charge has ended it
// charges right at 14 for as long as the player stays ahead, and 100 steps
// after that end it is ready again.
TEST(DarkOgre, ChargesRightOnlyInTheRestAfterAChargeHasEnded) {
  OgreWorld o;
  o.moving(0, 8, 1);
  Instance& player = o.player_ahead();
  o.run(1);
  expect_motion(*o.ogre, 0, 8);
  EXPECT_EQ(o.sprite(), "titanR");
  EXPECT_EQ(o.ogre->alarm[0], -1);

  o.ogre->alarm[0] = 1;  // a charge ends in the next frame
  player.x = o.ogre->x + 300 + 16;  // in the band where the Ogre stands now
  o.run(1);
  EXPECT_EQ(boss::shootok(*o.ogre), 0);
  EXPECT_EQ(o.ogre->alarm[3], boss::kOgreRestSteps - 1);  // set in the alarms, counted in the same pass
  expect_motion(*o.ogre, 0, 14);  // the charge end set 8, the step the charge
  EXPECT_EQ(o.sprite(), "titanattackR");
  EXPECT_EQ(o.ogre->alarm[0], boss::kOgreChargeSteps);

  player.x = 5000;  // gone: the sprite falls back, the speed stays
  o.run(1);
  EXPECT_EQ(o.sprite(), "titanR");
  expect_motion(*o.ogre, 0, 14);
  o.run(boss::kOgreRestSteps - 2);
  EXPECT_EQ(boss::shootok(*o.ogre), 1);
}

// The end of a charge: on at 8 in the facing it has, then ready 100 steps
// later; in any other direction it only stays unready.
struct EndCase {
  const char* what;
  double direction, speed;
  double after_direction, after_speed;
  const char* sprite;
  bool rests;
};
class OgreChargeEnd : public ::testing::TestWithParam<EndCase> {};
TEST_P(OgreChargeEnd, WalksOnAt8InItsFacing) {
  const EndCase& k = GetParam();
  OgreWorld o;
  if (!k.rests) o.ogre->y = kY - 200;
  o.moving(k.direction, k.speed, 1);
  o.ogre->alarm[0] = 1;
  o.run(1);
  EXPECT_EQ(boss::shootok(*o.ogre), 0);
  if (k.rests) {
    expect_motion(*o.ogre, k.after_direction, k.after_speed);
    EXPECT_EQ(o.sprite(), k.sprite);
  }
  EXPECT_EQ(o.ogre->alarm[3], k.rests ? boss::kOgreRestSteps - 1 : -1);  // counted in the pass that set it
}
INSTANTIATE_TEST_SUITE_P(Cases, OgreChargeEnd,
                         ::testing::Values(EndCase{"charging right", 0, 14, 0, 8, "titanR", true},
                                           EndCase{"turned left", 180, 6, 180, 8, "titanL", true},
                                           EndCase{"falling", 270, 3, 0, 0, nullptr, false}));

// A marker sets 6 in its direction in every step of the touch, a charge or not.
struct MarkerCase {
  const char* what;
  int marker;
  double direction, speed;
  double after_direction;
};
class OgreMarkers : public ::testing::TestWithParam<MarkerCase> {};
TEST_P(OgreMarkers, AMarkerSets6EvenMidCharge) {
  const MarkerCase& k = GetParam();
  OgreWorld o;
  o.moving(k.direction, k.speed, 0);
  o.w->create(k.marker, kX + 30, kY);
  o.run(1);
  expect_motion(*o.ogre, k.after_direction, 6);
}
INSTANTIATE_TEST_SUITE_P(Cases, OgreMarkers,
                         ::testing::Values(MarkerCase{"charging right into a left marker", obj::TURNLEFTMARK, 0, 14, 180},
                                           MarkerCase{"walking left into a right marker", obj::TURNRIGHTMARK, 180, 8, 0},
                                           MarkerCase{"charging right into a right marker", obj::TURNRIGHTMARK, 0, 14, 0}));

// Each moment sends every blue fireball at the player's present position at
// 10; with no fireball or no player a moment does nothing.
struct BlastCase {
  const char* what;
  int fireballs;
  bool player;
};
class OgreFollowBlast : public ::testing::TestWithParam<BlastCase> {};
TEST_P(OgreFollowBlast, EveryFireballTurnsTowardThePlayer) {
  const BlastCase& k = GetParam();
  OgreWorld o;
  o.ogre->timeline.position = 0;
  const double px = 150, py = 100;
  if (k.player) o.w->create(obj::PLAYERDUMMY, px, py);
  const double starts[3][2] = {{700, 100}, {150, 600}, {900, 700}};
  std::vector<int> balls;
  for (int n = 0; n < k.fireballs; ++n) balls.push_back(o.w->create(obj::BLUEFIREBALL, starts[n][0], starts[n][1])->id);
  o.run(1);  // moment 0
  for (int n = 0; n < k.fireballs; ++n) {
    const Instance& b = *o.w->find(balls[static_cast<size_t>(n)]);
    if (!k.player) {
      EXPECT_EQ(b.speed(), 0);
      continue;
    }
    const double dx = px - starts[n][0], dy = py - starts[n][1];
    EXPECT_NEAR(b.speed(), boss::kFireballSteerSpeed, 1e-9) << n;
    EXPECT_NEAR(b.hspeed() * dy - b.vspeed() * dx, 0, 1e-6) << n;  // along the line to the player
    EXPECT_GT(b.hspeed() * dx + b.vspeed() * dy, 0) << n;
  }
  EXPECT_NE(o.w->find(o.ogre->id), nullptr);
}
INSTANTIATE_TEST_SUITE_P(Cases, OgreFollowBlast,
                         ::testing::Values(BlastCase{"no fireball", 0, true}, BlastCase{"three fireballs", 3, true},
                                           BlastCase{"three fireballs, no player", 3, false}));

// Six moments, all before the loop comes round again.
TEST(DarkOgre, FollowBlastHasSixMomentsAndLoops) {
  OgreWorld o;
  const TimelineDef* def = o.w->assets.timelines.get(boss::kFollowBlastTimeline);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->name, "FOLLOWBLAST");
  EXPECT_EQ(def->moments.size(), 6u);
}

}  // namespace
}  // namespace veldra::test
