// The Lord of the Frost: its row in the pattern's table (armed at 0 and
// below), its walk and facing, its death by the gods flag, and the player's
// stomps on the blocks of rune ice (object 322) that lower its counter.
#include <gtest/gtest.h>

#include <string>

#include "boss_harness.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/lord_of_the_frost.hpp"
#include "enemies/objects.hpp"
#include "enemies/walker_objects.hpp"
#include "player/hits_objects.hpp"
#include "support/shipped_assets.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kFrost = boss::rows::kFrostKing;

class FrostRow : public ::testing::TestWithParam<PatternCase> {};
TEST_P(FrostRow, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }

// ZOMBIETWO and alarm 0 on a counted weapon hit, alarm 2 on the body; the
// killing weapon flies on; a counter below 0 is armed as 0 is.
INSTANTIATE_TEST_SUITE_P(Frost, FrostRow, ::testing::Values(
    PatternCase{"counter 1, open, weapon", &kFrost, 1, 1, Event::Weapon, 1, 817, 0, 0, 0, 1000, false, false, "ZOMBIETWO"},
    PatternCase{"counter 1, closed, weapon", &kFrost, 1, 0, Event::Weapon, 1, 811, 1, 0, -1, 0, true, false, nullptr},
    PatternCase{"counter 0, closed, weapon", &kFrost, 0, 0, Event::Weapon, 1, 821, 0, -1, -1, 0, true, true, nullptr},
    PatternCase{"counter -1, open, weapon", &kFrost, -1, 1, Event::Weapon, 1, 811, -1, -1, -1, 0, true, true, nullptr},
    PatternCase{"counter -3, closed, weapon", &kFrost, -3, 0, Event::Weapon, 1, 815, -3, -1, -1, 0, true, true, nullptr},
    PatternCase{"counter 1, open, stomp", &kFrost, 1, 1, Event::Stomp, 1, 811, 0, 0, 2, 1000, false, false, "ZOMBIEONE"},
    PatternCase{"counter 1, closed, stomp", &kFrost, 1, 0, Event::Stomp, 1, 811, 1, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 0, stomp", &kFrost, 0, 1, Event::Stomp, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter -1, stomp", &kFrost, -1, 1, Event::Stomp, 1, 811, -1, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter 1, open, side", &kFrost, 1, 1, Event::Side, 1, 811, 1, 0, 2, 0, false, false, "HEEAHH"},
    PatternCase{"counter 1, open, side, direc 0", &kFrost, 1, 1, Event::Side, 0, 811, 1, 1, -1, 0, false, false, nullptr},
    PatternCase{"counter 1, closed, side", &kFrost, 1, 0, Event::Side, -1, 811, 1, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 0, closed, side, direc 0", &kFrost, 0, 0, Event::Side, 0, 811, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter -1, closed, side", &kFrost, -1, 0, Event::Side, 1, 811, -1, -1, -1, 0, false, true, nullptr}));

struct FrostWorld {
  BossHarness h{boss::install_lord_of_the_frost, kFrost};
  World* w = nullptr;
  FrostWorld() {
    for (const char* s : {"kingfrostR", "kingfrostL"}) h.tw.sprite(s, 64, 64);
  }
  World& start() { return *(w = &h.start()); }
  std::string sprite(const Instance& i) { return w->sprites()[i.sprite].name; }
};

// It sets off left at 12 px a step with the sprite it starts with; the
// markers set its motion and facing outright, the same on every step of a
// touch.
TEST(FrostWalk, ItWalksLeftFirstAndTheMarkersSetItsWayAndFacing) {
  FrostWorld fw;
  World& w = fw.start();
  Instance& b = *w.create(obj::FROSTKING, 400, 300);
  EXPECT_EQ(b.hspeed(), -boss::kFrostWalk);
  EXPECT_EQ(fw.sprite(b), "kingfrostL");
  const struct {
    int marker;
    double hspeed;
    const char* sprite;
  } turns[] = {{obj::TURNRIGHTMARK, 12, "kingfrostR"}, {obj::TURNLEFTMARK, -12, "kingfrostL"}};
  for (const auto& t : turns) {
    Instance& m = *w.create(t.marker, b.x, b.y);
    for (int step = 0; step < 3; ++step) {
      m.x = b.x + 10;  // touched on three steps running
      fw.h.run(1);
      EXPECT_EQ(b.hspeed(), t.hspeed) << step;
      EXPECT_EQ(b.vspeed(), 0);
      EXPECT_EQ(fw.sprite(b), t.sprite);
    }
    w.destroy(m);
  }
}

struct GodsCase {
  int gods;
  bool by_weapon;
  double togodsone, tofieryone;
};

class FrostDeath : public ::testing::TestWithParam<GodsCase> {};

TEST_P(FrostDeath, TheGodsFlagChoosesTheOneStageItOpens) {
  const GodsCase& k = GetParam();
  FrostWorld fw;
  World& w = fw.start();
  Instance& b = fw.h.boss(kFrost, 0, 1);
  w.g.igotgods = k.gods;
  w.g.direc = 1;
  if (k.by_weapon)
    fw.h.weapon(811, b);
  else
    fw.h.sider(b);
  fw.h.run(1);
  EXPECT_EQ(w.count(obj::FROSTKING), 0);
  EXPECT_EQ(w.g.togodsone, k.togodsone);
  EXPECT_EQ(w.g.tofieryone, k.tofieryone);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 1);
  EXPECT_EQ(w.count(obj::RANDOMGROWL), 1);
  EXPECT_EQ(w.count(stage::BODYXLPARTS), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrostDeath,
                         ::testing::Values(GodsCase{1, true, 1, 0}, GodsCase{1, false, 1, 0}, GodsCase{0, true, 0, 1},
                                           GodsCase{0, false, 0, 1}));

// In the shipped fight, with the real warrior: a stomp on a block of rune
// ice lowers the counter whatever the boss's `hitme` holds, and bounces the
// warrior up at 10; from 1 (to 0) or from 0 (below it) the next side touch
// kills the boss at no cost. From -2 the stomp makes the -3 mark: a combo
// hit on the large enemies' counter, which the next scene's first large
// enemy starts again from 0.
struct IceStomp {
  double counter;
  double after;
  double hurtbigenemy;  // after the stomp
};

class FrostIceStomp : public ::testing::TestWithParam<IceStomp> {};

TEST_P(FrostIceStomp, AStompOnTheIceCountsAndTheBossStaysBeatable) {
  const IceStomp& k = GetParam();
  World w(shipped_assets(), 1);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("COLMOONPASTURESBOSS"));
  Instance* body = w.first(obj::PLAYERDUMMY);
  Instance* ice = w.first(obj::FROSTSTOMPTARGET);
  Instance* boss = w.first(obj::FROSTKING);
  ASSERT_TRUE(body && ice && boss);
  boss::set_hitme(*boss, 0);
  w.g.frostkill = k.counter;
  w.g.direc = 1;
  body->x = ice->x + 24;
  body->y = ice->y + 4;
  body->set_motion(270, 4);
  w.step();
  EXPECT_EQ(w.g.frostkill, k.after);
  EXPECT_EQ(body->vspeed(), -10);
  EXPECT_EQ(w.g.hurtbigenemy, k.hurtbigenemy);
  EXPECT_EQ(w.count(obj::DRAWCOMBOSYSTEM), k.hurtbigenemy);

  const double health = w.g.healthpone;
  body->x = boss->x - 30;
  body->y = boss->y + 90;
  body->set_motion(0, 0);
  w.step();
  EXPECT_EQ(w.count(obj::FROSTKING), 0) << "a side touch kills";
  EXPECT_EQ(w.g.tofieryone, 1);
  EXPECT_EQ(w.g.healthpone, health);

  ASSERT_TRUE(w.start_scene("TESTSTAGE"));
  w.create(obj::FATGREENHELL, 100, 100);
  EXPECT_EQ(w.g.hurtbigenemy, 0) << "the mark does not carry into the next scene";
}

INSTANTIATE_TEST_SUITE_P(Counters, FrostIceStomp,
                         ::testing::Values(IceStomp{1, 0, 0}, IceStomp{0, -1, 0}, IceStomp{-2, -3, 1}));

}  // namespace
}  // namespace veldra::test
