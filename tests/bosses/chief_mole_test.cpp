// The Chief Mole: weapons pass through it, a stomp does nothing, a side
// touch hurts every 12 steps; its bombs by moment; the spike's strike, and
// the water: the flag and a splash every step, one controller, no remains,
// the bombs paused. The cracked ice under it and the shatter floor it sets
// falling.
#include <gtest/gtest.h>

#include <string>

#include "boss_harness.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/chief_mole.hpp"
#include "enemies/shot_objects.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kMole = boss::rows::kChiefMole;

// --- the contact and the weapons, on the pattern's harness ---

class MolePattern : public ::testing::TestWithParam<PatternCase> {};
TEST_P(MolePattern, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }

INSTANTIATE_TEST_SUITE_P(ChiefMole, MolePattern, ::testing::Values(
    PatternCase{"weapon 811 passes", &kMole, 0, 1, Event::Weapon, 1, 811, 0, 1, -1, 0, true, false, nullptr},
    PatternCase{"weapon 816 passes", &kMole, 0, 1, Event::Weapon, 1, 816, 0, 1, -1, 0, true, false, nullptr},
    PatternCase{"weapon 821 passes", &kMole, 0, 1, Event::Weapon, 1, 821, 0, 1, -1, 0, true, false, nullptr},
    PatternCase{"weapon on a closed mole passes", &kMole, 0, 0, Event::Weapon, 1, 817, 0, 0, -1, 0, true, false, nullptr},
    PatternCase{"stomp, open: no bounce, no hurt", &kMole, 0, 1, Event::Stomp, 1, 811, 0, 1, -1, 0, false, false, nullptr},
    PatternCase{"stomp, closed", &kMole, 0, 0, Event::Stomp, 1, 811, 0, 0, -1, 0, false, false, nullptr},
    PatternCase{"side, open, direc 1", &kMole, 0, 1, Event::Side, 1, 811, 0, 0, 2, 0, false, false, "HEEAHH"},
    PatternCase{"side, open, direc -1", &kMole, 0, 1, Event::Side, -1, 811, 0, 0, 2, 0, false, false, "HEEAHH"},
    PatternCase{"side, open, direc 0", &kMole, 0, 1, Event::Side, 0, 811, 0, 1, -1, 0, false, false, nullptr},
    PatternCase{"side, closed", &kMole, 0, 0, Event::Side, 1, 811, 0, 0, -1, 0, false, false, nullptr}));

TEST(ChiefMole, StandingAgainstItCosts25Every12Steps) {
  BossHarness h(kMole, {}, BossHarness::RealHurts);
  World& w = h.start();
  Instance& b = h.boss(kMole, 0, 1);
  w.g.direc = 1;
  h.sider(b);
  int screams = 0;
  for (int frame = 0; frame < 3 * boss::kRestoreSteps + 2; ++frame) {
    h.run(1);
    for (const std::string& s : h.plays()) screams += s == "HEEAHH";
  }
  EXPECT_EQ(screams, 4);
  EXPECT_EQ(w.g.healthpone, 100 - 4 * kHurtBig);
}

// --- the mole as its fight installs it ---

struct MoleWorld {
  BossHarness h{boss::install_chief_mole, kMole};
  World* w = nullptr;

  MoleWorld() {
    for (const char* s : {"molerpoint", "molespin"}) h.tw.sprite(s, 64, 64);
    h.tw.sprite("coldfloorbreak", 80, 16);
    h.tw.sprite("molespike", 16, 32);
    h.tw.sprite("molewater", 400, 2000);
    h.tw.type(obj::BOMBFUSER, "BOMBFUSER");
    h.tw.type(stage::ICESPIKEFALL, "ICESPIKEFALL").sprite("molespike");
    h.tw.type(obj::WATERICEE, "WATERICEE").sprite("molewater");
    h.tw.type(obj::SHATTERFLOOR, "SHATTERFLOOR").sprite("harnessfloor").solid(true);
    h.tw.type(stage::WATERSPLASH, "WATERSPLASH");
  }
  World& start() { return *(w = &h.start()); }
  Instance& mole(double x = 400, double y = 200) { return *w->create(obj::CHIEFMOLE, x, y); }
  Instance& spike_on(const Instance& mole) { return *w->create(stage::ICESPIKEFALL, mole.x + 24, mole.y + 8); }
};

// Each moment throws one bomb from the mole at 16 px a step: a lob, then a
// flat throw, always to the left; the lap starts again at moment 0.
TEST(ChiefMole, MoleFireThrowsALobThenAFlatThrowAndLoops) {
  MoleWorld mw;
  World& w = mw.start();
  const Instance& m = mw.mole();
  std::vector<double> directions;
  std::vector<long long> frames;
  const int lap = static_cast<int>(boss::kMoleFireMoments.back()) + 1;
  for (int frame = 1; frame <= 1 + lap + static_cast<int>(boss::kMoleFireMoments[0]); ++frame) {
    const int before = w.count(obj::BOMBFUSER);
    mw.h.run(1);
    ASSERT_LE(w.count(obj::BOMBFUSER), before + 1);
    if (w.count(obj::BOMBFUSER) == before) continue;
    Instance* bomb = nullptr;
    w.for_each(obj::BOMBFUSER, [&](Instance& b) { bomb = &b; });
    EXPECT_EQ(bomb->xprevious, m.x) << "made at the mole";
    EXPECT_EQ(bomb->yprevious, m.y);
    EXPECT_NEAR(bomb->speed(), boss::kMoleBombSpeed, 1e-9);
    directions.push_back(bomb->direction());
    frames.push_back(frame);
  }
  const std::vector<double> expected = {135, 180, 135, 180, 135};
  ASSERT_EQ(directions.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(directions[i], expected[i], 1e-9) << i;
  EXPECT_EQ(frames.front(), 1 + static_cast<long long>(boss::kMoleFireMoments[0]));
  EXPECT_EQ(frames.back() - frames.front(), lap) << "the lap starts again at moment 0";
}

// Struck, it sinks at 8 px a step showing its spin; a second strike sets the
// same again. Without a strike it never moves.
TEST(ChiefMole, TheSpikesStrikeSinksItAndASecondStrikeChangesNothing) {
  MoleWorld mw;
  World& w = mw.start();
  Instance& m = mw.mole();
  mw.h.run(40);
  EXPECT_EQ(m.y, 200) << "never struck, never moves";
  EXPECT_EQ(m.speed(), 0);
  mw.spike_on(m);
  mw.h.run(1);
  EXPECT_EQ(m.direction(), 270);
  EXPECT_EQ(m.speed(), boss::kMoleSinkSpeed);
  EXPECT_EQ(w.sprites()[m.sprite].name, "molespin");
  mw.spike_on(m);
  mw.h.run(1);
  EXPECT_EQ(m.speed(), boss::kMoleSinkSpeed);
  EXPECT_EQ(m.direction(), 270);
}

// Sinking through deep water: the flag and one splash at the mole in every
// step of the touch, one controller from the first step, no body pieces,
// growl or score, the bombs paused where they were, and the mole sinking on.
TEST(ChiefMole, InTheWaterOneControllerASplashEveryStepAndNoRemains) {
  MoleWorld mw;
  World& w = mw.start();
  Instance& m = mw.mole(400, 200);
  const int id = m.id;
  w.create(obj::WATERICEE, 300, 300);  // the mole's box reaches it 36 px down
  mw.spike_on(m);
  int first_splash_frame = 0;
  for (int frame = 1; frame <= 12; ++frame) {
    const int before = w.count(stage::WATERSPLASH);
    mw.h.run(1);
    const int made = w.count(stage::WATERSPLASH) - before;
    if (!first_splash_frame && made) first_splash_frame = frame;
    EXPECT_EQ(made, first_splash_frame ? 1 : 0) << frame;
    EXPECT_EQ(w.g.tocoldmoongrassone, first_splash_frame ? 1 : 0) << frame;
    EXPECT_EQ(w.count(obj::BOSSDEADQUEU), first_splash_frame ? 1 : 0) << frame;
  }
  ASSERT_GT(first_splash_frame, 0);
  EXPECT_EQ(w.count(stage::BODYXLPARTS) + w.count(obj::RANDOMGROWL), 0);
  EXPECT_EQ(w.score, 0);
  ASSERT_EQ(w.find(id), &m) << "the mole is never destroyed";
  EXPECT_EQ(m.vspeed(), boss::kMoleSinkSpeed);
  EXPECT_FALSE(m.timeline.running) << "paused";
  const double paused_at = m.timeline.position;
  const int bombs = w.count(obj::BOMBFUSER);
  mw.h.run(200);
  EXPECT_EQ(w.count(obj::BOMBFUSER), bombs) << "no further bombs";
  EXPECT_EQ(m.timeline.position, paused_at) << "paused, not restarted";
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 1);
}

// The cracked ice falls at 12 once a spike touches it, and sets a shatter
// floor it touches falling at 10.
TEST(ChiefMole, TheCrackedIceFallsAndSetsTheShatterFloorFalling) {
  MoleWorld mw;
  World& w = mw.start();
  Instance& slab = *w.create(obj::COLDFLOORBREAK, 100, 100);
  Instance& sheet = *w.create(obj::SHATTERFLOOR, 60, 140);
  mw.h.run(5);
  EXPECT_EQ(slab.speed(), 0) << "at rest until a spike passes";
  EXPECT_EQ(sheet.speed(), 0);
  w.create(stage::ICESPIKEFALL, 130, 90);
  mw.h.run(1);
  EXPECT_EQ(slab.direction(), 270);
  EXPECT_EQ(slab.speed(), boss::kFloorBreakSpeed);
  mw.h.run(4);
  EXPECT_EQ(sheet.direction(), 270);
  EXPECT_EQ(sheet.speed(), boss::kShatterFallSpeed);
}

}  // namespace
}  // namespace veldra::test
