// The fight pattern, on the model row and on an inverted one: the weapon
// handler, the contact handler and the death step for every counter class,
// `hitme`, and event; then the edges the table cannot show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "boss_harness.hpp"
#include "bosses/boss_deaths.hpp"
#include "bosses/boss_rows.hpp"
#include "player/death.hpp"
#include "player/hurt.hpp"

namespace veldra::test {
namespace {

using boss::BossRow;
// The ogre row, whose table cases count a weapon or a stomp while hitme is 1 and then close the
// boss with alarm 2. Both names here are references, so taking their address for a case yields the
// row itself and not a copy.
const BossRow& kModel = boss::rows::kOgre;
// This row takes weapons at hitme 0 and stomps at hitme 1, so each counted blow hands the turn to
// the other kind: a weapon at counter 2 leaves counter 1, hitme 1 and alarm 1 armed, and a stomp
// from there leaves counter 0, hitme 0 and alarm 2 armed.
const BossRow& kInverted = boss::rows::kDungeonBeast;

// The fixture holds no state of its own. Two instantiations below share it, so each needs its own
// prefix.
class PatternTable : public ::testing::TestWithParam<PatternCase> {};

// expect_pattern_case builds a new harness and world for each case, so no counter, score or sound
// carries over from one case to the next and they can run in any order.
TEST_P(PatternTable, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }

// Counter 2, 1, 0 and -1, open or closed, a weapon, a stomp or a side contact.
// The model closes on a weapon hit with alarm 2; the inverted row counts a
// weapon while closed to the body (hitme 0), opens with its alarm 1, and
// meets the body in the standard sense with alarm 2.
const PatternCase kPatternCases[] = {
    {"model, counter 2, hitme 1, weapon", &kModel, 2, 1, Event::Weapon, 1, 811, 1, 0, 2, 1000, false, false, "ZOMBIEONE"},
    {"model, counter 2, hitme 0, weapon", &kModel, 2, 0, Event::Weapon, 1, 811, 2, 0, -1, 0, true, false, nullptr},
    {"model, counter 1, hitme 1, weapon", &kModel, 1, 1, Event::Weapon, 1, 811, 0, 0, 2, 1000, false, false, "ZOMBIEONE"},
    {"model, counter 1, hitme 0, weapon", &kModel, 1, 0, Event::Weapon, 1, 811, 1, 0, -1, 0, true, false, nullptr},
    {"model, counter 0, hitme 1, weapon", &kModel, 0, 1, Event::Weapon, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"model, counter 0, hitme 0, weapon", &kModel, 0, 0, Event::Weapon, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"model, counter -1, hitme 1, weapon", &kModel, -1, 1, Event::Weapon, 1, 811, -1, 1, -1, 0, false, false, nullptr},
    {"model, counter -1, hitme 0, weapon", &kModel, -1, 0, Event::Weapon, 1, 811, -1, 0, -1, 0, false, false, nullptr},
    {"model, counter 2, hitme 1, stomp", &kModel, 2, 1, Event::Stomp, 1, 811, 1, 0, 2, 1000, false, false, "ZOMBIEONE"},
    {"model, counter 2, hitme 0, stomp", &kModel, 2, 0, Event::Stomp, 1, 811, 2, 0, -1, 0, false, false, nullptr},
    {"model, counter 1, hitme 1, stomp", &kModel, 1, 1, Event::Stomp, 1, 811, 0, 0, 2, 1000, false, false, "ZOMBIEONE"},
    {"model, counter 1, hitme 0, stomp", &kModel, 1, 0, Event::Stomp, 1, 811, 1, 0, -1, 0, false, false, nullptr},
    {"model, counter 0, hitme 1, stomp", &kModel, 0, 1, Event::Stomp, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"model, counter 0, hitme 0, stomp", &kModel, 0, 0, Event::Stomp, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"model, counter -1, hitme 1, stomp", &kModel, -1, 1, Event::Stomp, 1, 811, -2, 0, 2, 1000, false, false, "ZOMBIEONE"},
    {"model, counter -1, hitme 0, stomp", &kModel, -1, 0, Event::Stomp, 1, 811, -1, 0, -1, 0, false, false, nullptr},
    {"model, counter 2, hitme 1, side, direc 0", &kModel, 2, 1, Event::Side, 0, 811, 2, 1, -1, 0, false, false, nullptr},
    {"model, counter 2, hitme 0, side, direc 0", &kModel, 2, 0, Event::Side, 0, 811, 2, 0, -1, 0, false, false, nullptr},
    {"model, counter 1, hitme 1, side, direc 0", &kModel, 1, 1, Event::Side, 0, 811, 1, 1, -1, 0, false, false, nullptr},
    {"model, counter 1, hitme 0, side, direc 0", &kModel, 1, 0, Event::Side, 0, 811, 1, 0, -1, 0, false, false, nullptr},
    {"model, counter 0, hitme 1, side, direc 0", &kModel, 0, 1, Event::Side, 0, 811, 0, -1, -1, 0, false, true, nullptr},
    {"model, counter 0, hitme 0, side, direc 0", &kModel, 0, 0, Event::Side, 0, 811, 0, -1, -1, 0, false, true, nullptr},
    {"model, counter -1, hitme 1, side, direc 0", &kModel, -1, 1, Event::Side, 0, 811, -1, 1, -1, 0, false, false, nullptr},
    {"model, counter -1, hitme 0, side, direc 0", &kModel, -1, 0, Event::Side, 0, 811, -1, 0, -1, 0, false, false, nullptr},
    {"model, counter 2, hitme 1, side, direc 1", &kModel, 2, 1, Event::Side, 1, 811, 2, 0, 2, 0, false, false, "HEEAHH"},
    {"model, counter 2, hitme 0, side, direc 1", &kModel, 2, 0, Event::Side, 1, 811, 2, 0, -1, 0, false, false, nullptr},
    {"model, counter 1, hitme 1, side, direc 1", &kModel, 1, 1, Event::Side, 1, 811, 1, 0, 2, 0, false, false, "HEEAHH"},
    {"model, counter 1, hitme 0, side, direc 1", &kModel, 1, 0, Event::Side, 1, 811, 1, 0, -1, 0, false, false, nullptr},
    {"model, counter 0, hitme 1, side, direc 1", &kModel, 0, 1, Event::Side, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"model, counter 0, hitme 0, side, direc 1", &kModel, 0, 0, Event::Side, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"model, counter -1, hitme 1, side, direc 1", &kModel, -1, 1, Event::Side, 1, 811, -1, 0, 2, 0, false, false, "HEEAHH"},
    {"model, counter -1, hitme 0, side, direc 1", &kModel, -1, 0, Event::Side, 1, 811, -1, 0, -1, 0, false, false, nullptr},
    {"model, counter 2, hitme 1, side, direc -1", &kModel, 2, 1, Event::Side, -1, 811, 2, 0, 2, 0, false, false, "HEEAHH"},
    {"model, counter 2, hitme 0, side, direc -1", &kModel, 2, 0, Event::Side, -1, 811, 2, 0, -1, 0, false, false, nullptr},
    {"model, counter 1, hitme 1, side, direc -1", &kModel, 1, 1, Event::Side, -1, 811, 1, 0, 2, 0, false, false, "HEEAHH"},
    {"model, counter 1, hitme 0, side, direc -1", &kModel, 1, 0, Event::Side, -1, 811, 1, 0, -1, 0, false, false, nullptr},
    {"model, counter 0, hitme 1, side, direc -1", &kModel, 0, 1, Event::Side, -1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"model, counter 0, hitme 0, side, direc -1", &kModel, 0, 0, Event::Side, -1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"model, counter -1, hitme 1, side, direc -1", &kModel, -1, 1, Event::Side, -1, 811, -1, 0, 2, 0, false, false, "HEEAHH"},
    {"model, counter -1, hitme 0, side, direc -1", &kModel, -1, 0, Event::Side, -1, 811, -1, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 2, hitme 1, weapon", &kInverted, 2, 1, Event::Weapon, 1, 811, 2, 1, -1, 0, true, false, nullptr},
    {"inverted, counter 2, hitme 0, weapon", &kInverted, 2, 0, Event::Weapon, 1, 811, 1, 1, 1, 1000, false, false, "ZOMBIEONE"},
    {"inverted, counter 1, hitme 1, weapon", &kInverted, 1, 1, Event::Weapon, 1, 811, 1, 1, -1, 0, true, false, nullptr},
    {"inverted, counter 1, hitme 0, weapon", &kInverted, 1, 0, Event::Weapon, 1, 811, 0, 1, 1, 1000, false, false, "ZOMBIEONE"},
    {"inverted, counter 0, hitme 1, weapon", &kInverted, 0, 1, Event::Weapon, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"inverted, counter 0, hitme 0, weapon", &kInverted, 0, 0, Event::Weapon, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"inverted, counter -1, hitme 1, weapon", &kInverted, -1, 1, Event::Weapon, 1, 811, -1, 1, -1, 0, false, false, nullptr},
    {"inverted, counter -1, hitme 0, weapon", &kInverted, -1, 0, Event::Weapon, 1, 811, -1, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 2, hitme 1, stomp", &kInverted, 2, 1, Event::Stomp, 1, 811, 1, 0, 2, 1000, false, false, "ZOMBIEONE"},
    {"inverted, counter 2, hitme 0, stomp", &kInverted, 2, 0, Event::Stomp, 1, 811, 2, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 1, hitme 1, stomp", &kInverted, 1, 1, Event::Stomp, 1, 811, 0, 0, 2, 1000, false, false, "ZOMBIEONE"},
    {"inverted, counter 1, hitme 0, stomp", &kInverted, 1, 0, Event::Stomp, 1, 811, 1, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 0, hitme 1, stomp", &kInverted, 0, 1, Event::Stomp, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"inverted, counter 0, hitme 0, stomp", &kInverted, 0, 0, Event::Stomp, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"inverted, counter -1, hitme 1, stomp", &kInverted, -1, 1, Event::Stomp, 1, 811, -2, 0, 2, 1000, false, false, "ZOMBIEONE"},
    {"inverted, counter -1, hitme 0, stomp", &kInverted, -1, 0, Event::Stomp, 1, 811, -1, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 2, hitme 1, side, direc 0", &kInverted, 2, 1, Event::Side, 0, 811, 2, 1, -1, 0, false, false, nullptr},
    {"inverted, counter 2, hitme 0, side, direc 0", &kInverted, 2, 0, Event::Side, 0, 811, 2, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 1, hitme 1, side, direc 0", &kInverted, 1, 1, Event::Side, 0, 811, 1, 1, -1, 0, false, false, nullptr},
    {"inverted, counter 1, hitme 0, side, direc 0", &kInverted, 1, 0, Event::Side, 0, 811, 1, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 0, hitme 1, side, direc 0", &kInverted, 0, 1, Event::Side, 0, 811, 0, -1, -1, 0, false, true, nullptr},
    {"inverted, counter 0, hitme 0, side, direc 0", &kInverted, 0, 0, Event::Side, 0, 811, 0, -1, -1, 0, false, true, nullptr},
    {"inverted, counter -1, hitme 1, side, direc 0", &kInverted, -1, 1, Event::Side, 0, 811, -1, 1, -1, 0, false, false, nullptr},
    {"inverted, counter -1, hitme 0, side, direc 0", &kInverted, -1, 0, Event::Side, 0, 811, -1, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 2, hitme 1, side, direc 1", &kInverted, 2, 1, Event::Side, 1, 811, 2, 0, 2, 0, false, false, "HEEAHH"},
    {"inverted, counter 2, hitme 0, side, direc 1", &kInverted, 2, 0, Event::Side, 1, 811, 2, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 1, hitme 1, side, direc 1", &kInverted, 1, 1, Event::Side, 1, 811, 1, 0, 2, 0, false, false, "HEEAHH"},
    {"inverted, counter 1, hitme 0, side, direc 1", &kInverted, 1, 0, Event::Side, 1, 811, 1, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 0, hitme 1, side, direc 1", &kInverted, 0, 1, Event::Side, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"inverted, counter 0, hitme 0, side, direc 1", &kInverted, 0, 0, Event::Side, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"inverted, counter -1, hitme 1, side, direc 1", &kInverted, -1, 1, Event::Side, 1, 811, -1, 0, 2, 0, false, false, "HEEAHH"},
    {"inverted, counter -1, hitme 0, side, direc 1", &kInverted, -1, 0, Event::Side, 1, 811, -1, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 2, hitme 1, side, direc -1", &kInverted, 2, 1, Event::Side, -1, 811, 2, 0, 2, 0, false, false, "HEEAHH"},
    {"inverted, counter 2, hitme 0, side, direc -1", &kInverted, 2, 0, Event::Side, -1, 811, 2, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 1, hitme 1, side, direc -1", &kInverted, 1, 1, Event::Side, -1, 811, 1, 0, 2, 0, false, false, "HEEAHH"},
    {"inverted, counter 1, hitme 0, side, direc -1", &kInverted, 1, 0, Event::Side, -1, 811, 1, 0, -1, 0, false, false, nullptr},
    {"inverted, counter 0, hitme 1, side, direc -1", &kInverted, 0, 1, Event::Side, -1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"inverted, counter 0, hitme 0, side, direc -1", &kInverted, 0, 0, Event::Side, -1, 811, 0, -1, -1, 0, false, true, nullptr},
    {"inverted, counter -1, hitme 1, side, direc -1", &kInverted, -1, 1, Event::Side, -1, 811, -1, 0, 2, 0, false, false, "HEEAHH"},
    {"inverted, counter -1, hitme 0, side, direc -1", &kInverted, -1, 0, Event::Side, -1, 811, -1, 0, -1, 0, false, false, nullptr}
};
// The array supplies the cases in its own order, and PrintTo in the harness makes a failure show
// the case's `what`, which is why those strings spell out counter, hitme and event.
INSTANTIATE_TEST_SUITE_P(ModelAndInverted, PatternTable, ::testing::ValuesIn(kPatternCases));

// Kinds a row does not handle pass through it, even at counter 0.
INSTANTIATE_TEST_SUITE_P(UnhandledKinds, PatternTable, ::testing::Values(
    PatternCase{"inverted, kind 819 at counter 3", &kInverted, 3, 0, Event::Weapon, 1, 819, 3, 0, -1, 0, true, false, nullptr},
    PatternCase{"inverted, kind 821 at counter 0", &kInverted, 0, 0, Event::Weapon, 1, 821, 0, 0, -1, 0, true, false, nullptr},
    PatternCase{"model, kind 821 at counter 3", &kModel, 3, 1, Event::Weapon, 1, 821, 2, 0, 2, 1000, false, false, "ZOMBIEONE"}));

// --- edges ---

// The hit from 1 to 0 does not kill; the next weapon touch kills in the same
// frame although the first hit has just closed the boss.
TEST(PatternEdges, TheHitToZeroDoesNotKillButTheNextWeaponInTheSameStepDoes) {
  // The weapons are 16 px wide and sit at 8 to 24 and 40 to 56 within the 64 px boss, so both
  // touch it in the one frame without overlapping each other. The first takes the counter from 1
  // to 0 and closes the boss; the second finds 0, where hitme no longer matters.
  BossHarness h(kModel);
  World& w = h.start();
  Instance& b = h.boss(kModel, 1, 1);
  const int id = b.id;
  h.weapon(811, b, 8);
  h.weapon(812, b, 40);
  h.run(1);
  EXPECT_EQ(w.find(id), nullptr);
  // The killing touch does not count down again: the counter would read -1 if it did.
  EXPECT_EQ(w.g.ogrekill, 0);
  EXPECT_EQ(w.score, 1000);  // the kill adds nothing
  // The second weapon is used up by the kill, although it met a boss that was closed at that
  // moment.
  EXPECT_EQ(w.count(811) + w.count(812), 0);
  // The reward flag shows that the death step ran, which the missing instance alone would not
  // prove.
  EXPECT_EQ(w.g.toforestone, 1);
}

// At 0, a closed boss dies at the player's touch from any side, at no cost.
TEST(PatternEdges, AtZeroTheBodysTouchKillsAClosedBossFromTheSide) {
  // The weapon hit is played out first, so the boss reaches 0 and hitme 0 through the pattern
  // itself and not by being set up that way.
  BossHarness h(kModel);
  World& w = h.start();
  Instance& b = h.boss(kModel, 1, 1);
  const int id = b.id;
  h.weapon(811, b);
  h.run(1);
  // An assertion that stops the test, because the lines after it read the boss through its
  // reference.
  ASSERT_NE(w.find(id), nullptr);
  EXPECT_EQ(boss::hitme(b), 0);
  // The body arrives one frame after the hit, long before the restore alarm could open the boss
  // again, so this contact meets hitme 0.
  h.sider(b);
  h.run(1);
  EXPECT_EQ(w.find(id), nullptr);
  // At a counter above 0 a side contact can leave a hurt token; at 0 the death step takes its
  // place.
  EXPECT_EQ(w.count(obj::HURTBIG), 0);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 1);
}

// Two weapons on an open boss in one step: the first counts and closes it,
// the second is not used up and counts once the boss opens again.
TEST(PatternEdges, TwoWeaponsInOneStepCountOnceAndTheSecondWaitsForTheRestore) {
  BossHarness h(kModel);
  World& w = h.start();
  Instance& b = h.boss(kModel, 5, 1);
  const int first = h.weapon(811, b, 8).id;
  const int second = h.weapon(811, b, 40).id;
  h.run(1);
  EXPECT_EQ(w.g.ogrekill, 4);
  EXPECT_EQ(w.find(first), nullptr);
  ASSERT_NE(w.find(second), nullptr);
  // The hit's frame arms the alarm with 12 steps. Eleven more frames leave it one short, so the
  // counter must still be 4 here; the twelfth is run on its own below to pin the exact step.
  h.run(boss::kRestoreSteps - 1);
  EXPECT_EQ(w.g.ogrekill, 4);
  ASSERT_NE(w.find(second), nullptr);
  h.run(1);  // the restore alarm fires, then the still-touching weapon counts
  EXPECT_EQ(w.g.ogrekill, 3);
  EXPECT_EQ(w.find(second), nullptr);
}

// Standing against an open boss costs 25 every 12 steps, whatever the
// player's own hurt gate holds, with a scream each time.
TEST(PatternEdges, StandingAgainstTheBossCosts25Every12StepsWhateverHurtmeHolds) {
  BossHarness h(kModel, {}, BossHarness::RealHurts);
  World& w = h.start();
  Instance& b = h.boss(kModel, 5, 1);
  // A side contact hurts when direc is 1 or -1 and passes without effect at 0, so the facing has
  // to be set for the hurts to happen at all.
  w.g.direc = -1;
  w.g.hurtme = 0;
  h.sider(b);
  // The loop below runs 3 * 12 + 2 = 38 frames: 37 to reach the fourth hurt, and one more for that
  // last token to take its health.
  int screams = 0;
  // Hurts in frames 1, 13, 25 and 37; each token takes its health a frame later.
  for (int frame = 0; frame < 3 * boss::kRestoreSteps + 2; ++frame) {
    h.run(1);
    w.g.hurtme = 0;  // held shut: the boss never reads it
    // plays() gives the sounds of the current frame, so they have to be added up after each single
    // frame; one run of 38 frames would lose the earlier screams.
    for (const std::string& s : h.plays()) screams += s == "HEEAHH";
  }
  EXPECT_EQ(screams, 4);
  // Four hurts of 25 take the health from 100 to 0. A missed hurt or a token still waiting would
  // leave 25 or more.
  EXPECT_EQ(w.g.healthpone, 100 - 4 * kHurtBig);
  // Side contacts cost the player health but never the boss a count.
  EXPECT_EQ(w.g.ogrekill, 5);
}

// The death step of a row whose weapon death leaves the boss inactive, and of
// one that kills by weapon at counter 0 or below.
TEST(PatternEdges, AWeaponDeathCanLeaveTheBossInactiveInTheScene) {
  // This row's weapon death keeps the instance findable, so a check for a null find() alone would
  // miss it. That is why expect_pattern_case also accepts an inactive boss as dead.
  const BossRow& wind = boss::rows::kWindGod;
  BossHarness h(wind);
  World& w = h.start();
  Instance& b = h.boss(wind, 0, 1);
  const int id = b.id;
  h.weapon(811, b);
  h.run(1);
  Instance* left = w.find(id);
  // Must stop the test when it fails, since `left` is dereferenced next.
  ASSERT_NE(left, nullptr);
  EXPECT_FALSE(left->active);
  // The reward and the growl show that the whole death step ran, and that the boss was not merely
  // switched off.
  EXPECT_EQ(w.g.tosandtombone, 1);
  EXPECT_EQ(w.count(obj::RANDOMGROWL), 1);
}

// The same boss at counter 0 is killed once by a weapon and once by a stomp, each in its own
// world, so the blow is the one difference between the two runs.
TEST(PatternEdges, ARowWithoutAWeaponGrowlStaysQuietOnAWeaponDeathOnly) {
  const BossRow& deo = boss::rows::kSeaKing;
  for (Event e : {Event::Weapon, Event::Stomp}) {
    BossHarness h(deo);
    World& w = h.start();
    Instance& b = h.boss(deo, 0, 1);
    if (e == Event::Weapon) h.weapon(811, b);
    else h.stomper(b);
    h.run(1);
    EXPECT_EQ(w.count(obj::RANDOMGROWL), e == Event::Weapon ? 0 : 1);
    // Checked for both blows, so that the silent weapon death cannot be mistaken for no death at
    // all.
    EXPECT_EQ(w.g.toriverone, 1);
  }
}

// --- walking: the marker rules and the landings ---

struct MarkerCase {
  // One touch of a turning marker: the boss's motion before it, and the motion and sprite expected
  // one frame later. Directions are in degrees, 0 to the right and 180 to the left.
  const char* what;
  const BossRow* row;
  int marker;
  double direction, speed;
  double after_direction, after_speed;
  const char* sprite;  // the sprite after the touch
};

// Holds nothing but the parameter; the harness is built inside the test from the case's own row.
class PatternMarkers : public ::testing::TestWithParam<MarkerCase> {};

// Every step of the touch: the set form sets its speed (and facing sprite)
// outright, the reverse form turns the horizontal speed about, at either
// marker; a row without markers walks on.
TEST_P(PatternMarkers, TheRowsMarkerRuleActsOnEveryStepOfTheTouch) {
  const MarkerCase& k = GetParam();
  BossHarness h(*k.row);
  // Added for all rows, though just the rows with a facing sprite switch to them; the others must
  // still show harnessboss after the touch. They have to exist before start().
  for (const char* s : {"deathR", "deathL"}) h.tw.sprite(s, 64, 64);
  World& w = h.start();
  // Counter 5 and no weapon or body in the scene, so nothing but the marker can change the motion.
  Instance& b = h.boss(*k.row, 5, 1);
  b.set_motion(k.direction, k.speed);
  // The marker is 4 px wide and starts 30 px into the 64 px boss. The cases move at most 14 px in
  // the frame, so the boxes still overlap after the move in either direction: 14 px to the right
  // puts the boss at 14 to 78, with the marker at 30 to 34.
  w.create(k.marker, b.x + 30, b.y);
  h.run(1);
  EXPECT_NEAR(b.speed(), k.after_speed, 1e-9);
  EXPECT_NEAR(b.direction(), k.after_direction, 1e-9);
  EXPECT_EQ(w.sprites()[b.sprite].name, k.sprite);
}

// The row of the reverse form: its cases keep the speed of 8 and turn from 180 to 0 at the left
// marker as well as at the right one.
const BossRow& kHorde = boss::rows::kHorde;
// The row without a marker rule, which must come out of the touch with direction, speed and sprite
// as they were.
const BossRow& kWind = boss::rows::kWindGod;
// The set cases start at a speed or a direction other than the row's own, so an untouched motion
// cannot pass: the model goes from 8 to 6 and the inverted row from 14 to 12, while the last set
// case keeps 12 and changes direction.
INSTANTIATE_TEST_SUITE_P(
    Rows, PatternMarkers,
    ::testing::Values(MarkerCase{"set, the model at 6", &kModel, obj::TURNRIGHTMARK, 180, 8, 0, 6, "harnessboss"},
                      MarkerCase{"set, with the facing sprite", &kInverted, obj::TURNLEFTMARK, 0, 14, 180, 12, "deathL"},
                      MarkerCase{"set right, with the facing sprite", &kInverted, obj::TURNRIGHTMARK, 180, 12, 0, 12, "deathR"},
                      MarkerCase{"reverse at a right marker", &kHorde, obj::TURNRIGHTMARK, 180, 8, 0, 8, "harnessboss"},
                      MarkerCase{"reverse at a left marker too", &kHorde, obj::TURNLEFTMARK, 180, 8, 0, 8, "harnessboss"},
                      MarkerCase{"no marker rule", &kWind, obj::TURNLEFTMARK, 0, 5, 0, 5, "harnessboss"}));

// Falling onto a floor kind of its row, the boss drops to contact and stops.
TEST(PatternLanding, ABossFallingOntoItsFloorKindsDropsToContactAndStops) {
  for (int floor : {obj::MAINFLOORSOLID, obj::BEASTFLOOR}) {
    // The harness defines MAINFLOOR but not these two kinds, so they are added here, as solids,
    // before the world starts.
    BossHarness h(kInverted);
    h.tw.type(obj::MAINFLOORSOLID, "MAINFLOORSOLID").sprite("harnessfloor").solid();
    h.tw.type(obj::BEASTFLOOR, "BEASTFLOOR").sprite("harnessfloor").solid();
    World& w = h.start();
    w.create(floor, 300, 470);
    // Created directly, because h.boss() would also lay a MAINFLOOR 2 px into the boss and it
    // would begin already standing.
    Instance& b = *w.create(kInverted.number, 400, 400);  // its bottom at 464, 6 px above the floor
    // Straight down at 9 px a frame, more than the 6 px gap. A full move would put the bottom at
    // 473, 3 px inside the floor, so the result tells a landing from a plain fall.
    b.set_motion(270, 9);
    h.run(1);
    EXPECT_EQ(b.vspeed(), 0) << floor;
    EXPECT_NEAR(w.box_of(b).bottom, 470, 1) << floor << ": in contact with the floor's top";
  }
}

// --- the hooks ---

int hook_calls = 0;
// The hooks here leave their results in variables shared by the tests, so a test sets its variable
// again before the frame it watches. The value -1 means that the hook has not run, as hitme is 0
// or 1.
double hitme_seen = -1;
void count_call(Ctx&) { ++hook_calls; }
void see_hitme(Ctx& c) { hitme_seen = boss::hitme(c.self); }
// Sets a flag that the ogre's row does not set, so the test can tell the hook's reward from the
// row's. The blow is ignored: it rewards a weapon death and a contact death alike.
void gods_reward(Ctx& c, boss::Blow) { c.g.togodsone = 1; }

// A death hook takes over both the reward flags and the controller of the row, while the body
// pieces and the growl still come from the pattern. A hook that needs the controller therefore has
// to create it itself.
TEST(PatternHooks, ADeathHookSetsTheRewardsInPlaceOfTheRowsAndTheRestOfTheDeathStays) {
  boss::BossHooks hooks;
  hooks.death = gods_reward;
  BossHarness h(kModel, hooks);
  World& w = h.start();
  Instance& b = h.boss(kModel, 0, 1);
  h.weapon(811, b);
  h.run(1);
  EXPECT_EQ(w.g.togodsone, 1);
  EXPECT_EQ(w.g.toforestone, 0);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 0);
  EXPECT_EQ(w.count(stage::BODYXLPARTS), 1);
  EXPECT_EQ(w.count(obj::RANDOMGROWL), 1);
}

// The boss starts closed with alarm 2 one step from firing. The hook reads hitme inside that step,
// so a 1 proves that the restore had already opened the boss; a hook run before it would see 0.
TEST(PatternHooks, AnAlarmHookOnARestoreAlarmRunsAfterTheRestore) {
  boss::BossHooks hooks;
  hooks.alarms[2] = see_hitme;
  BossHarness h(kModel, hooks);
  h.start();
  Instance& b = h.boss(kModel, 5, 0);
  b.alarm[2] = 1;
  // Clears what an earlier run may have left, so that a hook that never ran fails the check.
  hitme_seen = -1;
  h.run(1);
  EXPECT_EQ(hitme_seen, 1);
}

// Counter 0, hitme 1 and a stomp would kill the model boss. For this row the contact goes to the
// hook instead, so the boss must survive and its counter must not move.
TEST(PatternHooks, AnOwnContactRunsTheContactHookAlone) {
  boss::BossHooks hooks;
  hooks.contact = count_call;
  const BossRow& kah = boss::rows::kKah;
  BossHarness h(kah, hooks);
  World& w = h.start();
  Instance& b = h.boss(kah, 0, 1);
  h.stomper(b);
  hook_calls = 0;
  h.run(1);
  // At least one call is required; the test leaves open how many times a touch reaches the hook
  // within a frame.
  EXPECT_GE(hook_calls, 1);
  EXPECT_NE(w.find(b.id), nullptr) << "no death at 0 by the touch";
  EXPECT_EQ(w.g.kahkill, 0);
}

// --- a random start of a looping sequence ---

struct RandomStartCase {
  // A sequence given by its moments and the top of the random draw. The times must be in rising
  // order and not empty, since the test takes times.back() as the last moment.
  const char* what;
  std::vector<double> times;
  int latest;
};

// Each case defines its own timeline in its own world, so the same type and timeline numbers can
// be used in both.
class PatternRandomStart : public ::testing::TestWithParam<RandomStartCase> {};

TEST_P(PatternRandomStart, LandsAtOrBeforeTheLastMoment) {
  const RandomStartCase& k = GetParam();
  test::TestWorld tw;
  tw.type(1, "RUNNER");
  tw.assets.timelines.define(40, "SEQUENCE");
  // The moments need some function to be added at all; its count is not checked here.
  for (double t : k.times) tw.assets.timelines.add_moment(40, t, count_call);
  World& w = tw.start();
  Instance& runner = *w.create(1, 0, 0);
  bool reached_latest = false;
  // No frame is run between draws, so the position read is the one just set and not one that
  // playing the sequence has moved on.
  for (int n = 0; n < 400; ++n) {
    boss::start_at_random_moment(w, runner, "SEQUENCE", k.latest);
    EXPECT_TRUE(runner.timeline.running && runner.timeline.loop);
    // A start beyond the last moment would miss all of them until the loop came round.
    EXPECT_LE(runner.timeline.position, k.times.back());
    EXPECT_EQ(runner.timeline.position, std::floor(runner.timeline.position));
    // The furthest start allowed is the smaller of the two limits: min(180, 90) = 90 in the first
    // case and min(180, 200) = 180 in the second.
    reached_latest = reached_latest || runner.timeline.position == std::min<double>(k.latest, k.times.back());
  }
  // Without this, a function that always started at 0 would pass the checks in the loop. In the
  // second case the draw must give its top value at least once in the 400 tries.
  EXPECT_TRUE(reached_latest);
}

// The first case has draws up to 180 over a sequence that ends at 90, so it tests the limit at the
// last moment; the second ends at 200, so there the draw's own top is the limit.
INSTANTIATE_TEST_SUITE_P(Cases, PatternRandomStart,
                         ::testing::Values(RandomStartCase{"the draw reaches past the last moment", {0, 30, 60, 90}, 180},
                                           RandomStartCase{"the last moment lies past every draw", {0, 50, 100, 150, 200}, 180}));

// --- the growl and the death controller ---

struct DeathWorld {
  TestWorld tw;
  World* w = nullptr;
  DeathWorld() {
    install_death_and_restart(tw.assets);
    boss::install_boss_deaths(tw.assets);
    // The controller's change of scene needs a scene of that name to go to; an empty one is enough
    // to read its name back.
    SceneDef map;
    map.name = boss::kWorldMapScene;
    tw.assets.scenes.add(std::move(map));
  }
  World& start() {
    w = &tw.start(640, 480, 11);
    return *w;
  }
};

// Each roll plays its sound once (0 none), and the growl is gone a step later.
TEST(Growl, EachRollPlaysItsSoundAndRollZeroIsSilent) {
  DeathWorld d;
  World& w = d.start();
  const char* expected[4] = {nullptr, "ZOMBIEONE", "ZOMBIETWO", "EVILLAUGH"};
  bool seen[4] = {};
  for (int n = 0; n < 64; ++n) {
    // Empties the frame's sound list, so that what is heard below comes from this one growl and
    // not from the one before it.
    w.sound.begin_frame();
    Instance& growl = *w.create(obj::RANDOMGROWL, 0, 0);
    // The growl rolls and plays as it is created, so both the roll and the sound can be read
    // before any frame has run.
    const int roll = static_cast<int>(growl.var(var_key("roll")));
    // The range is asserted before the roll is used as an index into the two arrays of four.
    ASSERT_GE(roll, 0);
    ASSERT_LE(roll, 3);
    seen[roll] = true;
    const auto& heard = w.sound.this_frame();
    if (expected[roll]) {
      ASSERT_EQ(heard.size(), 1u);
      EXPECT_EQ(heard[0].name, expected[roll]);
    } else {
      EXPECT_TRUE(heard.empty());
    }
    // One step also clears the growl away before the next is made, so the count of 0 holds for
    // this one.
    d.tw.run(1);
    EXPECT_EQ(w.count(obj::RANDOMGROWL), 0);
  }
  // All four rolls have to turn up within the 64 tries, or some branch above would never have been
  // tested.
  for (bool s : seen) EXPECT_TRUE(s);
}

TEST(DeathController, GoesToTheWorldMap300StepsAfterItsCreation) {
  DeathWorld d;
  World& w = d.start();
  w.create(obj::BOSSDEADQUEU, 0, 0);
  // Stops one step short of the wait, so the pair of checks pins the exact step of the change and
  // not just that it happens.
  d.tw.run(boss::kDeathWait - 1);
  EXPECT_EQ(w.scene(), "TESTSCENE");
  d.tw.run(1);
  EXPECT_EQ(w.scene(), boss::kWorldMapScene);
}

// A death in the wait, before or after the controller exists, costs the life
// but does not restart the won fight.
TEST(DeathController, APlayerWhoDiesInTheWaitStillReachesTheWorldMap) {
  // The two orders differ in what the controller must deal with: a death already under way when it
  // is created, or one that begins 30 steps into its wait.
  for (bool died_first : {true, false}) {
    DeathWorld d;
    World& w = d.start();
    if (died_first) w.create(obj::TIMETODIE, 0, 0);
    // These 20 steps must stay below kRestartDelay, or the earlier death would restart the scene
    // before the controller exists.
    d.tw.run(20);
    w.create(obj::BOSSDEADQUEU, 0, 0);
    d.tw.run(30);
    if (!died_first) w.create(obj::TIMETODIE, 0, 0);
    // Runs 10 steps past the point where the later death would restart the scene; the earlier
    // death's restart would be due sooner still.
    d.tw.run(kRestartDelay + 10);
    EXPECT_EQ(w.scene(), "TESTSCENE") << died_first;
    // Brings the steps since the controller's creation to exactly kDeathWait: 30 + (kRestartDelay
    // + 10) + the rest. With a wait of 300 the rest is 260 - kRestartDelay, so kRestartDelay must
    // stay below 260 for the check before it to fall inside the wait.
    d.tw.run(boss::kDeathWait - 30 - kRestartDelay - 10);
    EXPECT_EQ(w.scene(), boss::kWorldMapScene) << died_first;
  }
}

}  // namespace
}  // namespace veldra::test
