// The Dungeon Beast: its two phases (weapons and the body take turns), the
// kinds it never counts, its walk, lunge and shot, and the green fireball
// against the weapon kinds, the thunder, the floor and the scene's edge.
#include <gtest/gtest.h>

#include <string>

#include "band_shot_cases.hpp"
#include "boss_harness.hpp"
#include "bosses/band_shot.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/dungeon_beast.hpp"
#include "enemies/shot_objects.hpp"
#include "weapons/objects.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kBeast = boss::rows::kDungeonBeast;

// The beast's world: the pattern's partners, its sprites, the solid floors,
// the fireball's partners as stand-ins and the enemy-shot parent that the
// fireball hurts through.
struct BeastWorld {
  BossHarness h{boss::install_dungeon_beast, kBeast};
  World* w = nullptr;

  BeastWorld() {
    for (const char* s : {"deathR", "deathL"}) h.tw.sprite(s, 64, 64);
    h.tw.sprite("greenfireball", 16, 16);
    h.tw.sprite("harnesssolid", 400, 32);
    h.tw.type(obj::MAINFLOORSOLID, "MAINFLOORSOLID").sprite("harnesssolid").solid(true);
    h.tw.type(obj::BEASTFLOOR, "BEASTFLOOR").sprite("harnesssolid").solid(true);
    h.tw.type(obj::ENEMYWEAPONDUMMY, "ENEMYWEAPONDUMMY");
    h.tw.type(stage::EXPLODETOALL, "EXPLODETOALL");
    h.tw.type(obj::PHOENIXPOWERthunder, "PHOENIXPOWERthunder").sprite("harnessweapon");
  }
  World& start() { return *(w = &h.start()); }
  // The beast standing still at (x, y) with the counter and hitme as given.
  Instance& beast(double counter = 15, int hitme = 0, double x = 400, double y = 400) {
    return h.boss(kBeast, counter, hitme, x, y);
  }
  Instance& fireball(double x, double y, double speed = 0, double direction = 0) {
    return *w->create_moving(obj::GREENFIREBALL, x, y, speed, direction);
  }
};

// --- the two phases ---

// Phase A (hitme 0) counts weapons and ignores the body; a counted hit turns
// it to phase B for 12 steps, which counts stomps, hurts by contact and lets
// weapons fly through; a stomp turns it back to A, and alarm 2 to B, where it
// stays.
TEST(DungeonBeast, WeaponsAndTheBodyTakeTurnsInHurtingIt) {
  BeastWorld bw;
  World& w = bw.start();
  Instance& b = bw.beast(15, 0);
  w.g.direc = 1;

  Instance& leaning = bw.h.sider(b);
  bw.h.run(1);
  EXPECT_EQ(w.count(obj::HURTBIG), 0) << "phase A: standing against it costs nothing";
  w.destroy(leaning);
  const int stomper = bw.h.stomper(b).id;
  bw.h.run(1);
  EXPECT_EQ(w.find(stomper)->vspeed(), 4) << "phase A: a stomp does nothing, not even a bounce";
  w.destroy(*w.find(stomper));
  EXPECT_EQ(w.g.dungeonbosskill, 15);

  bw.h.weapon(811, b);
  bw.h.run(1);
  EXPECT_EQ(w.g.dungeonbosskill, 14);
  EXPECT_EQ(boss::hitme(b), 1) << "phase B";
  EXPECT_EQ(b.alarm[1], boss::kRestoreSteps);
  const int through = bw.h.weapon(814, b).id;
  bw.h.run(1);
  EXPECT_EQ(w.g.dungeonbosskill, 14);
  EXPECT_NE(w.find(through), nullptr) << "phase B: a weapon flies through";
  w.destroy(*w.find(through));
  Instance& hurt = bw.h.sider(b);
  bw.h.run(1);
  EXPECT_EQ(w.count(obj::HURTBIG), 1) << "phase B: a side contact hurts";
  EXPECT_EQ(boss::hitme(b), 0) << "and turns it to phase A";
  EXPECT_EQ(b.alarm[2], boss::kRestoreSteps);
  w.destroy(hurt);

  bw.h.run(boss::kRestoreSteps);
  EXPECT_EQ(boss::hitme(b), 1) << "alarm 2: phase B";
  const int bounced = bw.h.stomper(b).id;
  bw.h.run(1);
  EXPECT_EQ(w.g.dungeonbosskill, 13) << "phase B: a stomp counts";
  EXPECT_EQ(w.find(bounced)->vspeed(), -6);
  EXPECT_EQ(boss::hitme(b), 0);
  w.destroy(*w.find(bounced));
  bw.h.run(boss::kRestoreSteps + 40);
  EXPECT_EQ(boss::hitme(b), 1) << "B stays until the next stomp or hurt";
}

// After a stomp, a weapon hit in the 12 steps of phase A leaves an alarm 1
// pending; alarm 2 turns the beast to B, and that alarm 1 then turns it to A.
TEST(DungeonBeast, AnAlarmOneStillPendingTurnsItBackToPhaseA) {
  BeastWorld bw;
  World& w = bw.start();
  Instance& b = bw.beast(15, 1);
  const int stomper = bw.h.stomper(b).id;
  bw.h.run(1);  // frame 1: the stomp counts, phase A, alarm 2 armed
  ASSERT_EQ(w.g.dungeonbosskill, 14);
  ASSERT_EQ(boss::hitme(b), 0);
  w.destroy(*w.find(stomper));
  bw.h.run(3);
  bw.h.weapon(811, b);
  bw.h.run(1);  // frame 5: the weapon counts, phase B, alarm 1 armed
  ASSERT_EQ(w.g.dungeonbosskill, 13);
  ASSERT_EQ(boss::hitme(b), 1);
  bw.h.run(8);  // frame 13: alarm 2 keeps it in B
  EXPECT_EQ(boss::hitme(b), 1);
  bw.h.run(3);
  EXPECT_EQ(boss::hitme(b), 1);
  bw.h.run(1);  // frame 17: alarm 1
  EXPECT_EQ(boss::hitme(b), 0);
}

struct Pass {
  double counter;
  int hitme;
};

// Kinds 819 and 821 have no handler: they never count, are never used up and
// never kill, whatever the counter and phase.
TEST(DungeonBeast, Kinds819And821NeverCountNorKill) {
  for (int kind : {819, 821})
    for (Pass p : {Pass{15, 0}, Pass{15, 1}, Pass{1, 0}, Pass{0, 0}, Pass{0, 1}}) {
      SCOPED_TRACE("kind " + std::to_string(kind) + ", counter " + std::to_string(p.counter));
      BeastWorld bw;
      World& w = bw.start();
      Instance& b = bw.beast(p.counter, p.hitme);
      const int id = b.id;
      const int weapon = bw.h.weapon(kind, b).id;
      bw.h.run(3);
      EXPECT_EQ(w.g.dungeonbosskill, p.counter);
      EXPECT_NE(w.find(id), nullptr);
      EXPECT_NE(w.find(weapon), nullptr);
      EXPECT_EQ(w.score, 0);
    }
}

// --- walking and firing ---

TEST(DungeonBeast, CreatedWalkingRightAt12InPhaseAWithAShotReady) {
  BeastWorld bw;
  World& w = bw.start();
  Instance& b = *w.create(obj::DUNGEONBOSS, 400, 400);
  EXPECT_EQ(b.hspeed(), boss::kBeastWalk);
  EXPECT_EQ(b.vspeed(), 0);
  EXPECT_EQ(boss::hitme(b), 0);
  EXPECT_EQ(boss::shootok(b), 1);
  EXPECT_EQ(w.g.dungeonbosskill, 15);
}

// The markers set 12 px a step and the facing sprite, even after a lunge at 14.
TEST(DungeonBeast, TheMarkersSet12AndTheFacingSprite) {
  BeastWorld bw;
  World& w = bw.start();
  Instance& b = bw.beast();
  b.set_motion(0, boss::kLungeSpeed);
  w.create(obj::TURNLEFTMARK, 470, 400);
  bw.h.run(1);
  EXPECT_EQ(b.hspeed(), -boss::kBeastWalk);
  EXPECT_EQ(w.sprites()[b.sprite].name, "deathL");
  w.create(obj::TURNRIGHTMARK, b.x - 2, 400);
  bw.h.run(1);
  EXPECT_EQ(b.hspeed(), boss::kBeastWalk);
  EXPECT_EQ(w.sprites()[b.sprite].name, "deathR");
}

class BeastShot : public ::testing::TestWithParam<BandCase> {};

// Facing a player in its band, with a shot ready, the beast fires a green
// fireball at 10 px a step and lunges on at 14; 100 steps later it may fire
// again.
TEST_P(BeastShot, AtAPlayerAheadItFiresAndLunges) {
  const BandCase& s = GetParam();
  BeastWorld bw;
  World& w = bw.start();
  Instance& b = bw.beast();
  b.set_motion(s.facing, 0);
  Instance& player = *w.create(obj::PLAYERDUMMY, 400 + s.player_dx + 16, 416);
  bw.h.run(1);
  ASSERT_EQ(w.count(obj::GREENFIREBALL), s.fires ? 1 : 0);
  if (!s.fires) {
    EXPECT_EQ(boss::shootok(b), 1);
    return;
  }
  const Instance& ball = *w.first(obj::GREENFIREBALL);
  EXPECT_EQ(ball.hspeed(), s.facing == 0 ? boss::kShotSpeed : -boss::kShotSpeed);
  EXPECT_EQ(b.speed(), boss::kLungeSpeed);
  EXPECT_EQ(b.direction(), s.facing);
  EXPECT_EQ(boss::shootok(b), 0);
  w.destroy(player);
  b.set_motion(s.facing, 0);
  bw.h.run(boss::kShotRest - 1);
  EXPECT_EQ(boss::shootok(b), 0);
  bw.h.run(1);
  EXPECT_EQ(boss::shootok(b), 1);
}

INSTANTIATE_TEST_SUITE_P(Bands, BeastShot, ::testing::ValuesIn(kBandCases));

// --- the green fireball ---

class FireballAgainst : public ::testing::TestWithParam<int> {};

// Every kind but 815 and 820, and the phoenix thunder, put it out: 100
// points and EXPLODETOALL where it was; the weapon flies on. 815 and 820
// pass through it.
TEST_P(FireballAgainst, AWeaponOrTheThunderPutsItOutOrPassesThrough) {
  const int kind = GetParam();
  const bool passes = kind == obj::WMFIRENODELETE || kind == obj::WMTELEKINISES;
  BeastWorld bw;
  World& w = bw.start();
  Instance& ball = bw.fireball(300, 200);
  const int id = ball.id;
  const int weapon = w.create(kind, 296, 196)->id;
  bw.h.run(1);
  EXPECT_EQ(w.find(id) == nullptr, !passes);
  EXPECT_EQ(w.count(stage::EXPLODETOALL), passes ? 0 : 1);
  EXPECT_EQ(w.score, passes ? 0 : boss::kFireballPoints);
  EXPECT_NE(w.find(weapon), nullptr);
}

INSTANTIATE_TEST_SUITE_P(KindsAndThunder, FireballAgainst,
                         ::testing::Values(811, 812, 813, 814, 815, 816, 817, 818, 819, 820, 821,
                                           obj::PHOENIXPOWERthunder));

// It falls under 0.8 a step and bounces on the solid floor for as long as it
// lives; kept in, it goes out when its life is over. At the scene's edge it
// is gone at once.
TEST(GreenFireball, FallsBouncesOnTheSolidFloorAndEnds) {
  BeastWorld bw;
  World& w = bw.start();
  w.create(obj::MAINFLOORSOLID, 100, 300);
  Instance& ball = bw.fireball(300, 250);
  const int id = ball.id;
  bw.h.run(1);
  EXPECT_NEAR(ball.vspeed(), boss::kFireballGravity, 1e-9);
  double lowest = 0;
  int bounces = 0;
  for (int i = 1; i < boss::kFireballLife - 1; ++i) {
    const bool falling = ball.vspeed() > 0;
    bw.h.run(1);
    lowest = std::max(lowest, ball.y + 16);
    bounces += falling && ball.vspeed() < 0;
  }
  EXPECT_GE(bounces, 5);
  EXPECT_LE(lowest, 300) << "never into the floor";
  ASSERT_NE(w.find(id), nullptr);
  bw.h.run(1);
  EXPECT_EQ(w.find(id), nullptr) << "its life is over";

  Instance& edge = bw.fireball(5, 100, boss::kShotSpeed, 180);
  const int edge_id = edge.id;
  bw.h.run(1);
  EXPECT_EQ(w.find(edge_id), nullptr);
}

TEST(GreenFireball, HurtsThroughTheEnemyShotParent) {
  BeastWorld bw;
  World& w = bw.start();
  EXPECT_EQ(w.types()[obj::GREENFIREBALL].parent, obj::ENEMYWEAPONDUMMY);
}

}  // namespace
}  // namespace veldra::test
