// The Rider horde: riders on the shared counter, the killing weapon that
// flies on, the bomb sequence that makes every rider throw to the running
// rider's side, the one step throw, and riders facing the way their path
// carries them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "band_shot_cases.hpp"
#include "boss_harness.hpp"
#include "bosses/band_shot.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/rider_horde.hpp"
#include "enemies/shot_objects.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kRider = boss::rows::kHorde;

// The horde's world: the pattern's partners, the riders' four sprites, the
// bomb as a codeless stand-in and path 0.
struct HordeWorld {
  BossHarness h{boss::install_rider_horde, kRider};
  World* w = nullptr;

  HordeWorld() {
    for (const char* s : {"HordeWalkR", "HordeWalkL", "hordefireR", "hordefireL"}) h.tw.sprite(s, 64, 64);
    h.tw.sprite("harnessbomb", 16, 16);
    h.tw.type(obj::BOMBFUSER, "BOMBFUSER").sprite("harnessbomb");
    h.tw.assets.paths.add(PathDef{std::string(boss::kRiderPath), {{0, 0, 100}, {480, 0, 100}}, false});
  }
  World& start(uint64_t seed = 3) { return *(w = &h.start(seed)); }

  // Riders at these places, then every one held still (off its path, its
  // sequence stopped) facing right: each creation restarts them all.
  std::vector<Instance*> still_riders(const std::vector<std::pair<double, double>>& at) {
    std::vector<Instance*> out;
    for (auto [x, y] : at) out.push_back(&h.boss(kRider, 20, 1, x, y));
    for (Instance* r : out) hold(*r, 0);
    return out;
  }
  void hold(Instance& r, double direction) {
    r.path.path = -1;
    r.timeline.running = false;
    r.set_motion(direction, 0);
  }
  std::vector<Instance*> bombs() {
    std::vector<Instance*> out;
    w->for_each(obj::BOMBFUSER, [&](Instance& b) { out.push_back(&b); });
    return out;
  }
};

// --- the rider's row on the pattern's table ---

class RiderRow : public ::testing::TestWithParam<PatternCase> {};
TEST_P(RiderRow, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }

// The weapon hit restores on alarm 0 with ZOMBIETWO, the contacts on alarm 2,
// and the killing weapon flies on.
INSTANTIATE_TEST_SUITE_P(Rider, RiderRow, ::testing::Values(
    PatternCase{"rider, counter 2, open, weapon", &kRider, 2, 1, Event::Weapon, 1, 815, 1, 0, 0, 1000, false, false, "ZOMBIETWO"},
    PatternCase{"rider, counter 2, closed, weapon", &kRider, 2, 0, Event::Weapon, 1, 821, 2, 0, -1, 0, true, false, nullptr},
    PatternCase{"rider, counter 0, closed, weapon", &kRider, 0, 0, Event::Weapon, 1, 818, 0, -1, -1, 0, true, true, nullptr},
    PatternCase{"rider, counter -1, weapon", &kRider, -1, 1, Event::Weapon, 1, 811, -1, 1, -1, 0, false, false, nullptr},
    PatternCase{"rider, counter 2, open, stomp", &kRider, 2, 1, Event::Stomp, 1, 811, 1, 0, 2, 1000, false, false, "ZOMBIEONE"},
    PatternCase{"rider, counter 2, open, side", &kRider, 2, 1, Event::Side, -1, 811, 2, 0, 2, 0, false, false, "HEEAHH"},
    PatternCase{"rider, counter 0, side", &kRider, 0, 0, Event::Side, 1, 811, 0, -1, -1, 0, false, true, nullptr}));

// --- the shared counter ---

struct Mix {
  const char* what;
  // One letter a hit: A, B or C a weapon on that rider, a b c a stomp on it.
  const char* hits;
  char last;  // the touch after the twentieth hit, the same letters
};

const Mix kMixes[] = {
    {"all on one rider by weapons", "AAAAAAAAAAAAAAAAAAAA", 'A'},
    {"round the three by weapons", "ABCABCABCABCABCABCAB", 'C'},
    {"weapons and stomps on all three", "AbCaBcAbCaBcAbCaBcAb", 'b'},
    {"one each, the rest on the last", "ABCCCCCCCCCCCCCCCCCC", 'a'},
};

class SharedCounter : public ::testing::TestWithParam<Mix> {};

TEST_P(SharedCounter, TwentyHitsOverThreeRidersThenTheNextTouchKillsOnlyTheRiderItMeets) {
  const Mix& m = GetParam();
  HordeWorld hw;
  World& w = hw.start();
  std::vector<Instance*> riders = hw.still_riders({{100, 100}, {400, 100}, {700, 100}});
  const int ids[3] = {riders[0]->id, riders[1]->id, riders[2]->id};
  ASSERT_EQ(w.g.hordekill, 20);
  auto touch = [&](char letter) {
    const bool stomp = letter >= 'a';
    Instance& r = *riders[stomp ? letter - 'a' : letter - 'A'];
    Instance& by = stomp ? hw.h.stomper(r) : hw.h.weapon(811, r);
    const int by_id = by.id;
    hw.h.run(1);
    if (stomp && w.find(by_id)) w.destroy(*w.find(by_id));
    return by_id;
  };
  int expected = 20;
  for (const char* c = m.hits; *c; ++c) {
    touch(*c);
    EXPECT_EQ(w.g.hordekill, --expected) << "hit " << (c - m.hits + 1);
    hw.h.run(boss::kRestoreSteps);
  }
  EXPECT_EQ(w.g.hordekill, 0);
  EXPECT_EQ(w.count(obj::HORDEBOSS), 3);
  EXPECT_EQ(w.g.todarkwatersone, 0);

  const int victim = m.last >= 'a' ? m.last - 'a' : m.last - 'A';
  const int weapon = touch(m.last);
  EXPECT_EQ(w.count(obj::HORDEBOSS), 2);
  EXPECT_EQ(w.find(ids[victim]), nullptr);
  EXPECT_EQ(w.g.todarkwatersone, 1);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 1);
  if (m.last < 'a') {
    EXPECT_NE(w.find(weapon), nullptr) << "the killing weapon flies on";
  }
}

INSTANTIATE_TEST_SUITE_P(Mixes, SharedCounter, ::testing::ValuesIn(kMixes));

// A weapon that kills a rider is not used up: flying on, it kills the next
// armed rider it meets.
TEST(RiderHorde, AKillingWeaponFliesOnAndKillsTheNextRider) {
  HordeWorld hw;
  World& w = hw.start();
  hw.still_riders({{300, 100}, {420, 100}});
  w.g.hordekill = 0;
  Instance& weapon = *w.create(811, 290, 124);
  weapon.set_motion(0, 30);
  const int id = weapon.id;
  hw.h.run(1);
  EXPECT_EQ(w.count(obj::HORDEBOSS), 1);
  hw.h.run(4);
  EXPECT_EQ(w.count(obj::HORDEBOSS), 0);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 2) << "each death its own controller";
  EXPECT_NE(w.find(id), nullptr);
}

// Each rider is open for itself: two weapons on two riders in one step both count.
TEST(RiderHorde, TwoRidersHitByTwoWeaponsInOneStepBothCount) {
  HordeWorld hw;
  World& w = hw.start();
  std::vector<Instance*> riders = hw.still_riders({{100, 100}, {500, 100}});
  Instance &a = *riders[0], &b = *riders[1];
  const int wa = hw.h.weapon(812, a).id, wb = hw.h.weapon(816, b).id;
  hw.h.run(1);
  EXPECT_EQ(w.g.hordekill, 18);
  EXPECT_EQ(boss::hitme(a), 0);
  EXPECT_EQ(boss::hitme(b), 0);
  EXPECT_EQ(a.alarm[0], boss::kRestoreSteps);
  EXPECT_EQ(b.alarm[0], boss::kRestoreSteps);
  EXPECT_EQ(w.find(wa), nullptr);
  EXPECT_EQ(w.find(wb), nullptr);
  EXPECT_EQ(w.score, 2000);
}

// --- the bomb sequence ---

struct BombMoment {
  const char* what;
  int riders;
  double running_direction;
  bool player = true;
  int bombs;  // thrown in the moment, one from every rider
  double speed = 0, direction = 0;
};

const BombMoment kBombMoments[] = {
    {"one rider facing right", 1, 0, true, 1, 20, 15},
    {"two riders, the running one facing right", 2, 0, true, 2, 20, 15},
    {"three riders, the running one facing left", 3, 180, true, 3, 16, 165},
    {"a running rider facing neither way", 2, 90, true, 0},
    {"no player body", 3, 0, false, 0},
};

class BombSequence : public ::testing::TestWithParam<BombMoment> {};

// Every rider throws one bomb from where it stands, all to the running
// rider's side, whichever way each thrower itself faces.
TEST_P(BombSequence, AMomentThrowsABombFromEveryRiderToTheRunningRidersSide) {
  const BombMoment& m = GetParam();
  HordeWorld hw;
  World& w = hw.start();
  std::vector<std::pair<double, double>> at;
  for (int i = 0; i < m.riders; ++i) at.emplace_back(100 + 150 * i, 100 + 60 * i);
  std::vector<Instance*> riders = hw.still_riders(at);
  for (int i = 1; i < m.riders; ++i) hw.hold(*riders[static_cast<size_t>(i)], i % 2 ? 180 : 0);
  Instance& running = *riders.front();
  hw.hold(running, m.running_direction);
  if (m.player) w.create(obj::PLAYERDUMMY, 900, 700);
  running.timeline = TimelineState{.position = boss::kBombMoments[2], .speed = 1,
                                   .timeline = boss::kBombThrowTimeline, .running = true, .loop = true};
  hw.h.run(1);
  std::vector<Instance*> bombs = hw.bombs();
  ASSERT_EQ(static_cast<int>(bombs.size()), m.bombs);
  for (size_t i = 0; i < bombs.size(); ++i) {
    EXPECT_DOUBLE_EQ(bombs[i]->speed(), m.speed);
    EXPECT_NEAR(bombs[i]->direction(), m.direction, 1e-9);
    EXPECT_NEAR(bombs[i]->xstart, riders[i]->x, 1e-9) << "from the thrower";
    EXPECT_NEAR(bombs[i]->ystart, riders[i]->y, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, BombSequence, ::testing::ValuesIn(kBombMoments));

// Every start drawn lands at or before the last moment, so the first lap
// throws too; a lap of the sequence throws five times.
TEST(RiderHorde, RandomStartsLandBeforeTheLastMomentAndALapThrowsFiveTimes) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    HordeWorld hw;
    World& w = hw.start(seed);
    w.create(obj::PLAYERDUMMY, 900, 700);
    Instance& a = hw.h.boss(kRider, 20, 1, 100, 100);
    Instance& b = hw.h.boss(kRider, 20, 1, 400, 100);
    for (Instance* r : {&a, &b}) {
      ASSERT_TRUE(r->timeline.running);
      EXPECT_GE(r->timeline.position, 0);
      EXPECT_LE(r->timeline.position, boss::kBombMoments.back());
      EXPECT_EQ(r->timeline.position, static_cast<int>(r->timeline.position)) << "a whole step";
    }
    b.timeline.running = false;
    hw.h.run(static_cast<int>(boss::kBombMoments.back()) + 1);
    EXPECT_EQ(hw.bombs().size(), 2u * boss::kBombMoments.size()) << "seed " << seed;
  }
}

// --- the step throw ---

class RiderStepThrow : public ::testing::TestWithParam<BandCase> {};

// A rider facing the player in its band lunges at 14, shows its throw and
// throws one bomb at 10 px a step; alarm 0 waits 100 steps. Never again,
// though the player stays.
TEST_P(RiderStepThrow, OnceAtAPlayerAheadInTheBand) {
  const BandCase& t = GetParam();
  HordeWorld hw;
  World& w = hw.start();
  Instance& r = *hw.still_riders({{400, 100}}).front();
  hw.hold(r, t.facing);
  w.create(obj::PLAYERDUMMY, 400 + t.player_dx + 16, 116);
  hw.h.run(1);
  std::vector<Instance*> bombs = hw.bombs();
  ASSERT_EQ(bombs.size(), t.fires ? 1u : 0u);
  EXPECT_EQ(boss::shootok(r), t.fires ? 0 : 1);
  if (!t.fires) return;
  EXPECT_EQ(bombs[0]->speed(), boss::kShotSpeed);
  EXPECT_EQ(bombs[0]->direction(), t.facing);
  EXPECT_EQ(r.speed(), boss::kLungeSpeed);
  EXPECT_EQ(r.direction(), t.facing);
  EXPECT_EQ(w.sprites()[r.sprite].name, t.facing == 0 ? "hordefireR" : "hordefireL");
  EXPECT_EQ(r.alarm[boss::kShotAlarm], boss::kShotRest);
  hw.hold(r, t.facing);  // back where it threw, the player still in its band
  hw.h.run(150);
  EXPECT_EQ(hw.bombs().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Bands, RiderStepThrow, ::testing::ValuesIn(kBandCases));

// --- riding ---

// Path 0 from where each rider stands, at 8 px a step, turning about at each
// end; the path gives the rider its direction, so it shows the sprite of the
// way it rides and its sequence throws that way.
TEST(RiderHorde, RidersRidePathZeroFromWhereTheyStandAndFaceTheWayTheyRide) {
  HordeWorld hw;
  World& w = hw.start();
  Instance& a = hw.h.boss(kRider, 20, 1, 100, 100);
  Instance& b = hw.h.boss(kRider, 20, 1, 300, 300);
  hw.h.run(1);
  for (Instance* r : {&a, &b}) {
    EXPECT_EQ(r->direction(), 0);
    EXPECT_EQ(w.sprites()[r->sprite].name, "HordeWalkR");
  }
  EXPECT_EQ(a.x, 108);
  EXPECT_EQ(b.x, 308);
  EXPECT_EQ(b.y, 300);
  hw.h.run(60);  // 480 px out, then turned about
  EXPECT_EQ(a.x, 572);
  EXPECT_EQ(a.direction(), 180);
  // Ridden off the end of its floor, it does not fall: the floor-follow step
  // runs, but on a path its gravity moves nothing and its standing is undone.
  EXPECT_EQ(a.y, 100);
  hw.h.run(1);
  EXPECT_EQ(w.sprites()[a.sprite].name, "HordeWalkL");
}

// The turn markers reverse a rider's own horizontal speed (its throw's 14);
// on its path that speed moves it nowhere, and the path points it back along
// its way at the next move.
TEST(RiderHorde, AMarkerReversesOnlyTheRidersOwnSpeed) {
  HordeWorld hw;
  World& w = hw.start();
  Instance& r = hw.h.boss(kRider, 20, 1, 100, 100);
  w.create(obj::TURNLEFTMARK, 150, 100);
  r.set_motion(0, 14);
  hw.h.run(1);
  EXPECT_EQ(r.x, 108);
  EXPECT_EQ(r.hspeed(), -14);
  hw.h.run(1);
  EXPECT_EQ(r.x, 116) << "the path alone moves it";
  EXPECT_EQ(r.hspeed(), -14) << "reversed again in every step of the touch";
}

}  // namespace
}  // namespace veldra::test
