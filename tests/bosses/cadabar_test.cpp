// Cadabar: its row through the pattern's harness, the fireball drop in the
// band below it, the level hurt, the killing weapon flying on, and the
// revival on activate-all.
#include <gtest/gtest.h>

#include <cmath>

#include "boss_harness.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/cadabar.hpp"
#include "flier_world.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kCad = boss::rows::kCadabar;

class CadabarPattern : public ::testing::TestWithParam<PatternCase> {};
TEST_P(CadabarPattern, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }

// Only weapons count; at 0 any weapon kills, closed or open, and flies on;
// the body never counts, kills or (here, falling or from the side) hurts.
INSTANTIATE_TEST_SUITE_P(Row, CadabarPattern, ::testing::Values(
    PatternCase{"weapon, open", &kCad, 2, 1, Event::Weapon, 1, 811, 1, 0, 0, 1000, false, false, "ZOMBIETWO"},
    PatternCase{"weapon, closed", &kCad, 2, 0, Event::Weapon, 1, 811, 2, 0, -1, 0, true, false, nullptr},
    PatternCase{"weapon at 0, closed", &kCad, 0, 0, Event::Weapon, 1, 816, 0, -1, -1, 0, true, true, nullptr},
    PatternCase{"weapon at 0, open", &kCad, 0, 1, Event::Weapon, 1, 821, 0, -1, -1, 0, true, true, nullptr},
    PatternCase{"weapon below 0", &kCad, -1, 1, Event::Weapon, 1, 811, -1, 1, -1, 0, false, false, nullptr},
    PatternCase{"stomp, open", &kCad, 2, 1, Event::Stomp, 1, 811, 2, 1, -1, 0, false, false, nullptr},
    PatternCase{"stomp at 0", &kCad, 0, 1, Event::Stomp, 1, 811, 0, 1, -1, 0, false, false, nullptr},
    PatternCase{"side at 0", &kCad, 0, 1, Event::Side, 1, 811, 0, 1, -1, 0, false, false, nullptr}));

struct CadabarWorld : FlierWorld {
  explicit CadabarWorld(BossHarness::Hurts hurts = BossHarness::StandInHurts)
      : FlierWorld(boss::install_cadabar, kCad, {"cadabarboss"}, {std::string(boss::kCadabarPath)}, StandInShots,
                   hurts) {}
  // Cadabar at (x, y), held still off its path.
  Instance& cadabar(double x = 400, double y = 200) {
    Instance& c = *w->create(obj::CADABARBOSS, x, y);
    c.path.path = -1;
    return c;
  }
};

// The band: its 64 px box moved 140 px down, at its own x. A body in it
// brings a fireball at once and another every 40 steps, each drop turning
// every fireball toward the body; outside, none.
TEST(Cadabar, ADropAtOnceInTheBandAgainEvery40StepsAllFireballsReaimed) {
  struct Place {
    double dx, dy;
    bool in_band;
  } const places[] = {{0, 140 + 40, true}, {40, 150, true}, {0, 260, false}, {120, 170, false}, {0, 40, false}};
  for (const Place& p : places) {
    SCOPED_TRACE(std::to_string(p.dx) + ", " + std::to_string(p.dy));
    CadabarWorld k;
    World& w = k.start();
    Instance& cad = k.cadabar(400, 200);
    Instance& body = *w.create(obj::PLAYERDUMMY, 400 - 16 + p.dx, 200 - 16 + p.dy);
    const int far_ball = w.create_moving(obj::BLUEFIREBALL, 900, 100, 3, 90)->id;
    k.h.run(1);
    EXPECT_EQ(w.count(obj::BLUEFIREBALL), p.in_band ? 2 : 1);
    EXPECT_EQ(boss::okshoot(cad), p.in_band ? 0 : 1);
    EXPECT_EQ(w.g.okshoot, 0) << "the player's throw gate is never Cadabar's";
    if (!p.in_band) {
      EXPECT_NEAR(w.find(far_ball)->speed(), 3, 1e-9) << "a fireball in flight keeps its course";
      continue;
    }
    w.for_each(obj::BLUEFIREBALL, [&](Instance& ball) {
      EXPECT_NEAR(ball.speed(), boss::kDropAimSpeed, 1e-9);
      const double aim = std::atan2(-(body.y - ball.y), body.x - ball.x) * 180 / M_PI;
      EXPECT_NEAR(std::remainder(ball.direction() - aim, 360), 0, 1e-6);
    });
    const int made = w.count(obj::BLUEFIREBALL);
    k.h.run(boss::kDropRest - 1);
    EXPECT_EQ(w.count(obj::BLUEFIREBALL), made) << "none before 40 steps";
    k.h.run(1);
    EXPECT_EQ(w.count(obj::BLUEFIREBALL), made + 1) << "the next at once when the gate opens";
  }
}

// With no player body there is nothing to aim at: no drop, no stop.
TEST(Cadabar, NoPlayerNoDrop) {
  CadabarWorld k;
  World& w = k.start();
  k.cadabar();
  k.h.run(50);
  EXPECT_EQ(w.count(obj::BLUEFIREBALL), 0);
}

struct LevelCase {
  const char* what;
  double dy, vspeed;
  int hurtme;
  bool hurts;
};
class CadabarLevel : public ::testing::TestWithParam<LevelCase> {};

// Only a body standing still at exactly Cadabar's height, while the player
// can be hurt, loses 10; it then waits for the flash to end.
TEST_P(CadabarLevel, OnlyAStillBodyLevelWithItIsHurt) {
  const LevelCase& l = GetParam();
  CadabarWorld k;
  World& w = k.start();
  Instance& cad = k.cadabar(400, 200);
  Instance& body = *w.create(obj::PLAYERDUMMY, 400 - 40, 200 + l.dy);
  body.set_vspeed(l.vspeed);
  w.g.hurtme = l.hurtme;
  k.h.run(1);
  EXPECT_EQ(w.count(obj::HURTS), l.hurts ? 1 : 0);
  EXPECT_EQ(w.g.hurtme, l.hurts ? 0 : l.hurtme);
  EXPECT_EQ(w.g.crimsonkill, 16);
  EXPECT_EQ(boss::hitme(cad), 1);
  body.set_vspeed(0);
  k.h.run(30);
  EXPECT_EQ(w.count(obj::HURTS), l.hurts ? 1 : 0) << "once per flash";
}
INSTANTIATE_TEST_SUITE_P(Cases, CadabarLevel,
                         ::testing::Values(LevelCase{"level and still", 0, 0, 1, true},
                                           LevelCase{"level, flashing", 0, 0, 0, false},
                                           LevelCase{"1 px lower", 1, 0, 1, false},
                                           LevelCase{"level, falling", 0, 0.5, 1, false},
                                           LevelCase{"level, jumping", 0, -3, 1, false}));

// Sixteen counted hits, then the seventeenth touch kills while closed and the
// weapon flies on; Cadabar is left inactive, and activate-all brings it back
// armed, so the next weapon kills it again with a second controller.
TEST(Cadabar, TheSeventeenthTouchKillsItInactiveAndActivateAllRevivesItToDieAgain) {
  CadabarWorld k;
  World& w = k.start();
  Instance& cad = k.cadabar(400, 200);
  const int id = cad.id;
  for (int n = 0; n < 15; ++n) {
    w.create(obj::WM, 400, 200);
    k.h.run(boss::kRestoreSteps + 1);
  }
  w.create(obj::WM, 400, 200);
  k.h.run(1);
  ASSERT_EQ(w.g.crimsonkill, 0);
  ASSERT_EQ(boss::hitme(cad), 0);
  EXPECT_EQ(w.score, 16 * boss::kHitScore);
  const int killer = w.create(obj::WMFIRE, 400, 200)->id;
  k.h.run(1);
  ASSERT_NE(w.find(id), nullptr);
  EXPECT_FALSE(w.find(id)->active);
  EXPECT_NE(w.find(killer), nullptr) << "the killing weapon flies on";
  EXPECT_EQ(w.g.togroundone, 1);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 1);
  EXPECT_EQ(w.score, 16 * boss::kHitScore);
  w.destroy(*w.find(killer));
  k.h.run(5);
  w.activate_all();
  w.create(obj::WM, 400, 200);
  k.h.run(1);
  EXPECT_FALSE(w.find(id)->active);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 2);
}

// A turn marker turns its own horizontal speed about, which a path leaves
// nothing of: its flight along path 4 is unchanged.
TEST(Cadabar, PathFourRunsBackAndForthAndAMarkerLeavesItUnchanged) {
  for (bool marker : {false, true}) {
    CadabarWorld k;
    World& w = k.start();
    Instance& cad = *w.create(obj::CADABARBOSS, 300, 200);
    if (marker) w.create(obj::TURNLEFTMARK, 460, 170);
    double lo = 1e9, hi = -1e9;
    for (int n = 0; n < 20 * 54; ++n) {
      k.h.run(1);
      lo = std::min(lo, cad.x);
      hi = std::max(hi, cad.x);
      ASSERT_EQ(cad.y, 200);
    }
    EXPECT_NEAR(lo, 300, 1e-6) << marker;
    EXPECT_NEAR(hi, 620, 1e-6) << marker;
  }
}

}  // namespace
}  // namespace veldra::test
