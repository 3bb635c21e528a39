// Kah: its row through the pattern's harness, its touch hurt on a gate of
// its own, its fire pairs, and its laps of path 7 that never drift.
#include <gtest/gtest.h>

#include <cmath>

#include "boss_harness.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/kah.hpp"
#include "flier_world.hpp"
#include "player/hurt.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kKahRow = boss::rows::kKah;

class KahPattern : public ::testing::TestWithParam<PatternCase> {};
TEST_P(KahPattern, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }

// Any weapon at 0 or below kills and is used up; a counted hit needs hitme
// open; the body never counts, kills or (without its hook) hurts.
INSTANTIATE_TEST_SUITE_P(Row, KahPattern, ::testing::Values(
    PatternCase{"weapon, open", &kKahRow, 2, 1, Event::Weapon, 1, 811, 1, 0, 0, 1000, false, false, "ZOMBIETWO"},
    PatternCase{"weapon, closed", &kKahRow, 2, 0, Event::Weapon, 1, 811, 2, 0, -1, 0, true, false, nullptr},
    PatternCase{"weapon at 0, closed", &kKahRow, 0, 0, Event::Weapon, 1, 818, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"weapon below 0", &kKahRow, -1, 1, Event::Weapon, 1, 821, -1, -1, -1, 0, false, true, nullptr},
    PatternCase{"stomp at 0", &kKahRow, 0, 1, Event::Stomp, 1, 811, 0, 1, -1, 0, false, false, nullptr},
    PatternCase{"side, open", &kKahRow, 2, 1, Event::Side, 1, 811, 2, 1, -1, 0, false, false, nullptr}));

struct KahWorld : FlierWorld {
  explicit KahWorld(BossHarness::Hurts hurts = BossHarness::StandInHurts)
      : FlierWorld(boss::install_kah, kKahRow, {"kah"}, {std::string(boss::kKahPath)}, StandInShots, hurts) {}
  explicit KahWorld(Shots shots) : FlierWorld(boss::install_kah, kKahRow, {"kah"}, {std::string(boss::kKahPath)}, shots) {}
  Instance& kah(double x = 400, double y = 300, bool flying = false) {
    Instance& k = *w->create(obj::KAH, x, y);
    if (!flying) {
      k.path.path = -1;
      k.timeline.running = false;
    }
    return k;
  }
};

// A counted hit shows no blood; the killing hit adds nothing: 12 counted
// hits and the 13th touch, closed, kills.
TEST(Kah, TheThirteenthWeaponTouchKillsWithNoBloodAndNoScore) {
  KahWorld k;
  World& w = k.start();
  Instance& kah = k.kah();
  const int id = kah.id;
  for (int n = 0; n < 11; ++n) {
    w.create(obj::WM, 400, 300);
    k.h.run(boss::kRestoreSteps + 1);
  }
  w.create(obj::WM, 400, 300);
  k.h.run(1);
  ASSERT_EQ(w.g.kahkill, 0);
  ASSERT_EQ(boss::hitme(kah), 0);
  EXPECT_EQ(w.count(stage::ENEMYBLOODSPLATTER), 0);
  w.create(obj::WMICE, 400, 300);
  k.h.run(1);
  EXPECT_EQ(w.find(id), nullptr);
  EXPECT_EQ(w.score, 12 * boss::kHitScore);
  EXPECT_EQ(w.g.tofieryone, 1);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 1);
  EXPECT_EQ(w.count(obj::RANDOMGROWL), 1);
}

// Standing on Kah costs 10 every 12 steps whatever `global.hurtme` holds;
// the touch closes `hit`, never `hitme`, and a weapon closes `hitme`, never
// `hit`.
TEST(Kah, TheTouchCosts10Every12StepsOnItsOwnGate) {
  KahWorld k(BossHarness::RealHurts);
  World& w = k.start();
  Instance& kah = k.kah();
  Instance& body = *w.create(obj::PLAYERDUMMY, 380, 290);
  int screams = 0;
  for (int frame = 0; frame < 3 * boss::kRestoreSteps + 2; ++frame) {
    k.h.run(1);
    w.g.hurtme = 0;
    for (const std::string& s : k.h.plays()) screams += s == "HEEAHH";
    if (frame == 0) {
      EXPECT_EQ(boss::hit(kah), 0);
      EXPECT_EQ(boss::hitme(kah), 1);
    }
  }
  EXPECT_EQ(screams, 4);
  EXPECT_EQ(w.g.healthpone, 100 - 4 * kHurtSmall);
  EXPECT_EQ(w.g.kahkill, 12);
  w.destroy(body);
  k.h.run(boss::kRestoreSteps);
  w.create(obj::WM, 400, 300);
  k.h.run(1);
  EXPECT_EQ(boss::hitme(kah), 0);
  EXPECT_EQ(boss::hit(kah), 1);
}

// The nine moments of timeline 28 in order: a right pair on even moments, a
// left pair on odd ones, so moment 8 and then moment 0 both fire right.
TEST(Kah, ItsFirePairsAlternateAndTheRightPairComesTwiceAtTheLoop) {
  KahWorld k;
  World& w = k.start();
  Instance& kah = k.kah(400, 300, true);
  kah.path.path = -1;
  struct Pair {
    double a, b;
  };
  const Pair right{0, 315}, left{180, 225};
  const Pair expected[] = {right, left, right, left, right, left, right, left, right, right, left};
  int frame = 0;
  for (size_t n = 0; n < std::size(expected); ++n) {
    const double when = boss::kFireMoments[n % 9] + (n >= 9 ? boss::kFireMoments.back() + 1 : 0);
    k.h.run(static_cast<int>(when) + 1 - frame);
    frame = static_cast<int>(when) + 1;
    SCOPED_TRACE(n);
    std::vector<double> seen;
    w.for_each(obj::GREENFIRES, [&](Instance& f) {
      EXPECT_NEAR(f.speed(), boss::kFireSpeed, 1e-9);
      seen.push_back(f.direction());
      w.destroy(f);
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], expected[n].a, 1e-9);
    EXPECT_NEAR(seen[1], expected[n].b, 1e-9);
  }
}

// Each lap starts where the last ended; path 7 closes on itself, so Kah is
// back at its start after every lap, 20 laps on.
TEST(Kah, TwentyLapsOfPathSevenLeaveItWhereItStarted) {
  KahWorld k;
  k.start();
  Instance& kah = k.kah(400, 300, true);
  const PathDef path = shipped_path(std::string(boss::kKahPath));
  ASSERT_TRUE(path.closed);
  const int lap = static_cast<int>(std::lround(path.length() / boss::kKahPathSpeed));
  ASSERT_NEAR(lap * boss::kKahPathSpeed, path.length(), 1e-9) << "a lap of whole steps";
  for (int n = 1; n <= 20; ++n) {
    k.h.run(lap);
    SCOPED_TRACE(n);
    EXPECT_NEAR(kah.x, 400, 1);
    EXPECT_NEAR(kah.y, 300, 1);
  }
}

// With the real shot table: over 20 laps of the fire sequence the fires end
// at the scene's edge by their own row, and none outlives Kah for long.
TEST(Kah, ItsFiresAllLeaveTheScene) {
  KahWorld k(FlierWorld::RealShots);
  World& w = k.start(960, 480);
  Instance& kah = k.kah(320, 376, true);
  int most = 0;
  for (int n = 0; n < 20 * 161; ++n) {
    k.h.run(1);
    most = std::max(most, w.count(obj::GREENFIRES));
  }
  EXPECT_LE(most, 12);
  w.destroy(kah);
  k.h.run(100);
  EXPECT_EQ(w.count(obj::GREENFIRES), 0);
}

}  // namespace
}  // namespace veldra::test
