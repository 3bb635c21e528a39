// The hurt protocol: a token costs its health once, flashes the player and
// reopens the gate at its end; the lives controller's low-health restart of
// the flash costs nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "player/hurt.hpp"
#include "player/hits_fixture.hpp"
#include "play_fixture.hpp"

namespace veldra {
namespace {

using test::HitsWorld;

constexpr int kRed = bgr(255, 0, 0), kWhite = bgr(255, 255, 255);

struct HitCase {
  int token;
  double cost;
  friend void PrintTo(const HitCase& c, std::ostream* os) { *os << "a hit of " << c.cost; }
};

class HitsHurt : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitsHurt, CostsItsHealthOnceFlashesAndReopensTheGate) {
  HitsWorld t;
  World& w = t.start(t.stage());
  // The caller's part: create the token and close the gate.
  w.create(GetParam().token, 0, 0);
  w.g.hurtme = 0;
  t.run(1);
  EXPECT_EQ(w.g.healthpone, 100 - GetParam().cost);
  EXPECT_EQ(t.body()->image_blend, kRed);
  EXPECT_EQ(t.body()->image_alpha, 0.5);

  // Still closed while the player flashes.
  t.run(static_cast<int>(kHitFlashTimes[7] - kHitFlashTimes[0]) - 1);
  EXPECT_EQ(w.g.hurtme, 0);
  t.run(1);
  EXPECT_EQ(w.g.hurtme, 1);
  EXPECT_EQ(t.body()->image_blend, kWhite);
  EXPECT_EQ(t.body()->image_alpha, 1);

  t.run(100);
  EXPECT_EQ(w.g.healthpone, 100 - GetParam().cost);
}

INSTANTIATE_TEST_SUITE_P(Tokens, HitsHurt, ::testing::Values(HitCase{obj::HURTS, 10}, HitCase{obj::HURTBIG, 25}));

TEST(HitsHurtRow, TwoTokensInOneStepCostBoth) {
  HitsWorld t;
  World& w = t.start(t.stage());
  w.create(obj::HURTS, 0, 0);
  w.create(obj::HURTBIG, 0, 0);
  t.run(1);
  EXPECT_EQ(w.g.healthpone, 65);
}

TEST(HitsHurtRow, ASecondHitAfterTheGateReopensCostsAgain) {
  HitsWorld t;
  World& w = t.start(t.stage());
  w.create(obj::HURTS, 0, 0);
  w.g.hurtme = 0;
  t.run(40);
  ASSERT_EQ(w.g.hurtme, 1);
  w.create(obj::HURTS, 0, 0);
  w.g.hurtme = 0;
  t.run(40);
  EXPECT_EQ(w.g.healthpone, 80);
  EXPECT_EQ(w.g.hurtme, 1);
}

// The game's own times, and times from a file that put the first moment at the start.
class HitsHurtLowHealth : public ::testing::TestWithParam<std::vector<double>> {};

TEST_P(HitsHurtLowHealth, TheControllersRestartedFlashCostsNothing) {
  HitsWorld t;
  if (!GetParam().empty()) {
    ASSERT_TRUE(t.assets.timelines.set_times("HURTFLASH", GetParam()));
  }
  World& w = t.start(t.stage());
  w.g.healthpone = 26;
  w.g.hurtme = 0;
  t.run(60);
  EXPECT_EQ(w.g.healthpone, 26);
  EXPECT_EQ(w.g.hurtme, 0) << "the held flash reopens no gate";
  EXPECT_EQ(w.g.ponelives, 5);
}

INSTANTIATE_TEST_SUITE_P(Times, HitsHurtLowHealth,
                         ::testing::Values(std::vector<double>{}, std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0}));

TEST(HitsHurtHeal, HealingDoesNotLetTheHeldFlashRunIntoAPhantomHit) {
  HitsWorld t;
  World& w = t.start(t.stage());
  w.g.healthpone = 20;
  t.run(5);
  w.g.healthpone = 100;  // a health pickup
  w.g.hurtme = 0;        // a hit of someone else in progress: its gate must stay closed
  t.run(60);
  EXPECT_EQ(w.g.healthpone, 100);
  EXPECT_EQ(w.g.hurtme, 0);
}

TEST(HitsHurtKill, AHitAtTheLastTenKills) {
  HitsWorld t;
  World& w = t.start(t.stage());
  w.g.healthpone = 10;
  w.create(obj::HURTS, 0, 0);
  t.run(1);
  EXPECT_EQ(w.g.healthpone, 0);
  EXPECT_EQ(w.g.ponelives, 4);
  EXPECT_FALSE(t.body()->active);
  EXPECT_TRUE(w.exists(obj::TIMETODIE));
}

TEST(HitsScream, PlaysOnceWhenCreated) {
  HitsWorld t;
  World& w = t.start(t.stage());
  w.sound.begin_frame();
  w.create(obj::ISCREAM, 0, 0);
  EXPECT_EQ(t.heard("HEEAHH"), 1);
  // and then goes, so screams never pile up in a long stage
  int later = 0;
  for (int i = 0; i < 3; ++i) {
    t.run(1);
    later += t.heard("HEEAHH");
  }
  EXPECT_EQ(later, 0);
  EXPECT_FALSE(w.exists(obj::ISCREAM));
}

// The hurting enemy kind beside the warrior, touching it every step: the
// gate refuses it while the first hit flashes, and the next hit lands in the
// very step the gate reopens.
TEST(HitsHurtGate, AHurterInContactHitsOncePerFlash) {
  test::PlayWorld t;
  World& w = t.play({test::placed("MAINFLOORSOLID", 0, 550, 20, 1), test::placed("PLAYERDUMMY", 100, 550)});
  w.create(test::kind_member(body_partner::ENEMYDUMMYHURT), 90, 518);
  w.g.direc = 1;
  const int flash = static_cast<int>(kHitFlashTimes[7] - kHitFlashTimes[0]) + 1;  // from a hit to its gate reopening
  w.step();
  ASSERT_EQ(w.count(obj::HURTS), 1);
  t.run(flash - 1);
  EXPECT_EQ(w.count(obj::HURTS), 1) << "refused while the first hit flashes";
  EXPECT_EQ(w.g.healthpone, 90);
  t.run(1);
  EXPECT_EQ(w.count(obj::HURTS), 2) << "hit again as the gate reopens";
  t.run(1);
  EXPECT_EQ(w.g.healthpone, 80);
}

}  // namespace
}  // namespace veldra
