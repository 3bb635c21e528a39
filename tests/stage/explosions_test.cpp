// The killing explosions: one-touch and tough kinds, barrels, the stopper.
#include <gtest/gtest.h>

#include "stage/explosions.hpp"
#include "stage/objects.hpp"
#include "row_names.hpp"
#include "stage_fixture.hpp"

namespace veldra {
namespace {
using namespace stage;
using test::StageFixture;

// Enemy stand-ins under the kill tables' numbers.
constexpr int kOneTouch = 149;   // list A
constexpr int kDino = 271;       // list B
constexpr int kTough = 323;      // list T
constexpr int kStopper = EXPLOSIONSTOPPER;

// A world with one enemy type from each kill list and the stopper. The frame count sets how long
// all four explosion sprites last, and with it how many steps an explosion has to do its work.
struct Blast {
  StageFixture f;
  World* w;
  explicit Blast(int explosion_frames = 10) {
    f.tw.sprite("explodetoenemy", 32, 32, 0, 0, explosion_frames);
    f.tw.sprite("explodetoall", 32, 32, 0, 0, explosion_frames);
    f.tw.sprite("purpleexplodetoall", 32, 32, 0, 0, explosion_frames);
    f.tw.sprite("purpleexplodetoenemy", 32, 32, 0, 0, explosion_frames);
    // The numbers matter and the names do not: the kill lists find their victims by type number.
    for (auto [n, name] : {std::pair{kOneTouch, "AVIARY"}, {kDino, "MOONDINO"}, {kTough, "TOUGHONE"}, {kStopper, "STOPPER"}})
      f.tw.type(n, name).sprite("warrior");
    w = &f.start();
  }
};

TEST(StageExplosions, AOneTouchEnemyGoesInTheFirstOverlappingStepForAHundred) {
  Blast b;
  Instance* enemy = b.w->create(kOneTouch, 100, 100);
  b.w->create(EXPLODETOENEMY, 90, 90);
  b.f.run(1);
  EXPECT_FALSE(enemy->alive);
  EXPECT_EQ(b.w->score, 100);
}

TEST(StageExplosions, OneToughEnemyDiesWithTheExplosionInTheThirdStep) {
  Blast b;
  Instance* enemy = b.w->create(kTough, 100, 100);
  Instance* boom = b.w->create(EXPLODETOALL, 90, 90);
  b.f.run(2);
  EXPECT_TRUE(enemy->alive);
  // The explosion counts its hits on tough enemies in its own variable: 1, then 2, and the enemy
  // dies when the third step brings it to 3.
  EXPECT_EQ(boom->var(var_key("hurt")), 2);
  b.f.run(1);
  EXPECT_FALSE(enemy->alive);
  // The explosion goes with its victim, long before its ten frames have run out.
  EXPECT_EQ(b.w->count(EXPLODETOALL), 0);
  EXPECT_EQ(b.w->score, 100);
  EXPECT_FALSE(b.w->particles.bursts.empty());
}

TEST(StageExplosions, TwoToughEnemiesShareOneCountAndOnlyOneDies) {
  Blast b;
  Instance* first = b.w->create(kTough, 100, 100);
  // Close enough for both to overlap the explosion, so each step adds two hits to the one count: 2
  // after the first step, and 3 at the first enemy handled in the second, a step sooner than with
  // one enemy.
  Instance* second = b.w->create(kTough, 104, 100);
  b.w->create(EXPLODETOENEMY, 90, 90);
  b.f.run(1);
  EXPECT_TRUE(first->alive && second->alive);
  b.f.run(1);
  // The two flags are added as 0 or 1, so which of the pair dies is left open.
  EXPECT_EQ(first->alive + second->alive, 1);
  EXPECT_EQ(b.w->count(EXPLODETOENEMY), 0);
  EXPECT_EQ(b.w->score, 100);
  // With the explosion gone, further steps cannot reach the survivor.
  b.f.run(3);
  EXPECT_EQ(b.w->count(kTough), 1);
}

TEST(StageExplosions, AShortExplosionLeavesAToughEnemyAlive) {
  // Two frames end the animation before the count can reach 3, so neither a kill nor a score
  // follows.
  Blast b(2);
  Instance* enemy = b.w->create(kTough, 100, 100);
  b.w->create(EXPLODETOALL, 90, 90);
  b.f.run(5);
  EXPECT_TRUE(enemy->alive);
  EXPECT_EQ(b.w->count(EXPLODETOALL), 0);
  EXPECT_EQ(b.w->score, 0);
}

// Removal and score are separate columns because they do not go together: a barrel is removed for
// 0 points, an enemy for 100.
struct KillCase {
  const char* what;
  int explosion;
  int partner;
  bool removed;
  long long score;
};

class StageKillTable : public ::testing::TestWithParam<KillCase> {};
void PrintTo(const KillCase& row, std::ostream* os) { *os << row.what; }

TEST_P(StageKillTable, RemovesExactlyWhatItsTableNames) {
  const KillCase& k = GetParam();
  Blast b;
  Instance* target = b.w->create(k.partner, 100, 100);
  b.w->create(k.explosion, 90, 90);
  // A single step is enough, since the partners listed here go at the first overlap or not at all.
  // The tough kinds need several hits and have their own tests.
  b.f.run(1);
  EXPECT_EQ(!target->alive, k.removed) << k.what;
  EXPECT_EQ(b.w->score, k.score) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    StageRows, StageKillTable,
    ::testing::Values(KillCase{"to-enemy leaves the dinosaur", EXPLODETOENEMY, kDino, false, 0},
                      KillCase{"to-all takes the dinosaur", EXPLODETOALL, kDino, true, 100},
                      KillCase{"oil barrel, no score", EXPLODETOENEMY, OILDEBARREL, true, 0},
                      KillCase{"chemical barrel survives to-all", EXPLODETOALL, CHEMDBARREL, false, 0},
                      KillCase{"purple takes the chemical barrel", PURPLEEXPLODETOALL, CHEMDBARREL, true, 0},
                      KillCase{"the bomb is no partner", PURPLEEXPLODETOALL, TNTBOMB, false, 0}),
    test::NameByWhat{});

TEST(StageExplosions, TheStopperEndsAnExplosionAtOnce) {
  Blast b;
  b.w->create(kStopper, 100, 100);
  b.w->create(EXPLODETOALL, 90, 90);
  b.f.run(1);
  // One step is enough to remove an explosion that would otherwise last ten.
  EXPECT_EQ(b.w->count(EXPLODETOALL), 0);
}

TEST(StageExplosions, TheKillListsHoldTheirRows) {
  // Adding or dropping a row in a kill list changes these counts, so they have to be updated along
  // with it.
  EXPECT_EQ(one_touch_list_a().size(), 51u);
  EXPECT_EQ(one_touch_list_b().size(), 7u);
  EXPECT_EQ(tough_list().size(), 10u);
}

TEST(StageExplosions, TheVisualOnesAreHeardAndNeverKill) {
  Blast b;
  // A one-touch enemy is the strictest witness: a killing explosion would take it in the first
  // overlapping step.
  Instance* enemy = b.w->create(kOneTouch, 100, 100);
  Instance* ice = b.w->create(ICETOPLAYER, 90, 90);
  // Heard before any step has run, so the sound belongs to the creation.
  EXPECT_TRUE(b.f.heard("play:EXPLOSIVES"));
  EXPECT_EQ(ice->image_blend, bgr(128, 255, 255));
  b.w->create(EXPLODETOPLAYER, 90, 90);
  b.f.run(1);
  EXPECT_TRUE(enemy->alive);
}

// A broken target leaves a purple flash: it harms nothing and goes with its last frame.
TEST(StageExplosions, ThePurpleFlashTouchesNothingAndEndsWithItsAnimation) {
  Blast b(4);
  Instance* enemy = b.w->create(kOneTouch, 100, 100);
  Instance* tough = b.w->create(kTough, 100, 100);
  Instance* barrel = b.w->create(OILDEBARREL, 100, 100);
  Instance* flash = b.w->create(PURPLEEXPLODETOENEMY, 90, 90);
  // With four frames the flash still stands after three steps and is gone by the fifth.
  b.f.run(3);
  EXPECT_TRUE(flash->alive);
  b.f.run(2);
  EXPECT_FALSE(flash->alive);
  EXPECT_TRUE(enemy->alive && tough->alive && barrel->alive);
  EXPECT_EQ(b.w->score, 0);
  // Unlike the visual explosions above, this one makes no sound either.
  EXPECT_TRUE(b.f.sounds().empty());
}

}  // namespace
}  // namespace veldra
