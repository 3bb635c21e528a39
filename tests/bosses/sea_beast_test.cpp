// The sea beast: the bar's release, the leap, the one handler that meets
// weapons and the player body alike, what a counted touch costs the player,
// the kill and the beast's removal once it has leapt out of the scene.
#include <gtest/gtest.h>

#include <cmath>

#include "boss_harness.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/sea_beast.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kBeast = boss::rows::kSeaBeast;

// The weapon handler as the pattern has it, with alarm 0, ZOMBIETWO and a
// killing weapon that flies on.
class SeaBeastWeapons : public ::testing::TestWithParam<PatternCase> {};
TEST_P(SeaBeastWeapons, OneFrameOfTheHitLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Row, SeaBeastWeapons, ::testing::Values(
    PatternCase{"counter 2, open", &kBeast, 2, 1, Event::Weapon, 1, 811, 1, 0, 0, 1000, false, false, "ZOMBIETWO"},
    PatternCase{"counter 1, open, kind 821", &kBeast, 1, 1, Event::Weapon, 1, 821, 0, 0, 0, 1000, false, false, "ZOMBIETWO"},
    PatternCase{"counter 2, closed", &kBeast, 2, 0, Event::Weapon, 1, 811, 2, 0, -1, 0, true, false, nullptr},
    PatternCase{"counter 0, open", &kBeast, 0, 1, Event::Weapon, 1, 815, 0, -1, -1, 0, true, true, nullptr},
    PatternCase{"counter 0, closed", &kBeast, 0, 0, Event::Weapon, 1, 811, 0, -1, -1, 0, true, true, nullptr}));

// The beast's own world: its fight as installed, the bar's and beast's
// sprites, the player's real hurt tokens.
struct BeastWorld {
  BossHarness h{boss::install_sea_beast, kBeast, BossHarness::RealHurts};
  World* w = nullptr;
  BeastWorld() {
    h.tw.sprite("seabeast", 64, 64, 32, 32);
    h.tw.sprite("seabeastattackbar", 32, 96);
  }
  World& start() { return *(w = &h.start()); }
  Instance& beast(double counter, int hitme, double x = 400, double y = 400) {
    Instance& b = *w->create(obj::SEABEAST, x, y);
    b.set_motion(0, 0);
    w->g.seabeastkill = counter;
    boss::set_hitme(b, hitme);
    return b;
  }
  Instance& body_on(const Instance& b) { return *w->create(obj::PLAYERDUMMY, b.x - 16, b.y - 16); }
};

TEST(SeaBeast, TheBarReleasesOneBeastPerPlayerBodyAndIsGone) {
  BeastWorld bw;
  World& w = bw.start();
  w.create(obj::SEABEASTATTACKBAR, 300, 300);
  Instance& one = *w.create(obj::PLAYERDUMMY, 310, 320);
  Instance& two = *w.create(obj::PLAYERDUMMY, 150, 100);
  w.g.seabeastkill = 4;
  bw.h.run(1);
  EXPECT_EQ(w.count(obj::SEABEASTATTACKBAR), 0);
  ASSERT_EQ(w.count(obj::SEABEAST), 2);
  std::vector<std::pair<double, double>> at;
  w.for_each(obj::SEABEAST, [&](Instance& b) {
    at.emplace_back(b.x, b.y);
    EXPECT_DOUBLE_EQ(b.speed(), 14);
    EXPECT_NEAR(b.direction(), 135, 1e-9);
    EXPECT_EQ(boss::hitme(b), 1);
  });
  // Made in this frame's collisions, they have not moved yet.
  EXPECT_EQ(at[0], std::make_pair(one.x + 200, one.y + 200));
  EXPECT_EQ(at[1], std::make_pair(two.x + 200, two.y + 200));
  EXPECT_EQ(w.g.seabeastkill, 10) << "every release sets the count back to 10";
  bw.h.run(5);
  EXPECT_EQ(w.count(obj::SEABEAST), 2) << "the bar released once";
}

// Ten counted contacts, weapons and the body taking turns, bring the counter
// to 0; the eleventh kills and leaves its partner, weapon or body, alone.
TEST(SeaBeast, TheEleventhCountedContactKillsAndKeepsItsPartner) {
  for (const bool by_body : {false, true}) {
    SCOPED_TRACE(by_body ? "killed by the body" : "killed by a weapon");
    BeastWorld bw;
    World& w = bw.start();
    Instance& b = bw.beast(10, 1);
    const int beast = b.id;
    for (int n = 0; n < 10; ++n) {
      if (n % 2) {
        Instance& body = bw.body_on(b);
        bw.h.run(1);
        w.destroy(body);
      } else {
        bw.h.weapon(811, b);
        bw.h.run(1);
      }
      EXPECT_EQ(w.g.seabeastkill, 9 - n);
      bw.h.run(boss::kRestoreSteps);
    }
    EXPECT_EQ(w.score, 10000);
    const int partner = by_body ? bw.body_on(b).id : bw.h.weapon(812, b).id;
    bw.h.run(1);
    EXPECT_EQ(w.find(beast), nullptr);
    ASSERT_NE(w.find(partner), nullptr) << "the partner is not used up";
    EXPECT_TRUE(w.find(partner)->active);
    EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 1);
    EXPECT_EQ(w.count(stage::BODYXLPARTS), 1);
    EXPECT_EQ(w.count(obj::RANDOMGROWL), 1);
    EXPECT_EQ(w.score, 10000) << "the kill scores nothing";
  }
}

// A counted touch costs one heavy hit while the player can be hurt, and
// closes the gate; the body stays, active. A counted touch while the gate is
// shut counts on the beast and costs nothing; a closed beast does nothing.
TEST(SeaBeast, TheBodySurvivesATouchThatCostsOneHeavyHitThroughTheHurtGate) {
  const struct {
    const char* what;
    int hitme, hurtme;
    double counter_after;
    int tokens, hurtme_after;
  } cases[] = {
      {"open beast, player open", 1, 1, 4, 1, 0},
      {"open beast, player flashing", 1, 0, 4, 0, 0},
      {"closed beast", 0, 1, 5, 0, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    BeastWorld bw;
    World& w = bw.start();
    Instance& b = bw.beast(5, k.hitme);
    w.g.hurtme = k.hurtme;
    w.g.direc = 1;
    const int body = bw.body_on(b).id;
    bw.h.run(1);
    EXPECT_EQ(w.g.seabeastkill, k.counter_after);
    EXPECT_EQ(w.count(obj::HURTBIG), k.tokens);
    EXPECT_EQ(w.g.hurtme, k.hurtme_after);
    ASSERT_NE(w.find(body), nullptr);
    EXPECT_TRUE(w.find(body)->active);
    EXPECT_EQ(bw.h.plays(), k.counter_after < 5 ? std::vector<std::string>{"ZOMBIETWO"} : std::vector<std::string>{});
  }
}

// Out through the top or the left edge it is gone; below or right of the
// scene (where it may start) it stays and leaps on.
TEST(SeaBeast, ItIsRemovedOnceItHasLeftThroughTheTopOrTheLeftEdge) {
  const struct {
    const char* what;
    double x, y;
    bool stays;
  } cases[] = {
      {"below the scene", 500, 1000, true},
      {"right of the scene", 1100, 400, true},
      {"just over the top", 400, -20, true},
      {"wholly over the top", 400, -40, false},
      {"wholly past the left edge", -40, 400, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    BeastWorld bw;
    World& w = bw.start();
    Instance& b = bw.beast(10, 1, k.x, k.y);
    const int id = b.id;
    bw.h.run(1);
    EXPECT_EQ(w.find(id) != nullptr, k.stays);
  }
}

// The leap runs through the spot where the player stood about 20 steps after
// the release, and the beast leaves through the top of the scene.
TEST(SeaBeast, ItsLeapRunsThroughThePlayersSpotAndOutOfTheScene) {
  BeastWorld bw;
  World& w = bw.start();
  w.create(obj::SEABEASTATTACKBAR, 300, 380);
  Instance& body = *w.create(obj::PLAYERDUMMY, 300, 400);
  const double px = body.x, py = body.y;
  bw.h.run(1);
  w.destroy(body);
  const int id = w.first(obj::SEABEAST)->id;
  bw.h.run(20);
  const Instance& b = *w.find(id);
  EXPECT_NEAR(b.x, px + 200 - 20 * 14 * std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(b.y, py + 200 - 20 * 14 * std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(std::hypot(b.x - px, b.y - py), 3, 1);
  bw.h.run(40);
  EXPECT_EQ(w.find(id), nullptr);
}

}  // namespace
}  // namespace veldra
