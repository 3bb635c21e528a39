// Traps and falling hazards: spikes, hands, drips, smash block, twister, fence.
#include <gtest/gtest.h>

#include "stage/objects.hpp"
#include "row_names.hpp"
#include "stage_fixture.hpp"

namespace veldra {
namespace {
using namespace stage;
using test::StageFixture;

// The crack plays for three frames, and once begun it no longer depends on the warrior: moving it
// to x 1500 in mid-crack must not stop the fall.
TEST(StageTraps, IceSpikeCracksWhenAWarriorPassesBelowAndFallsEvenIfItLeaves) {
  StageFixture f;
  f.tw.sprite("icespikefall", 16, 16, 0, 0, 3);  // a three-frame crack
  World& w = f.start();
  Instance* spike = w.create(ICESPIKE, 100, 100);
  Instance* warrior = w.create(PLAYERDUMMY, 100, 500);
  f.run(2);
  EXPECT_EQ(spike->type, ICESPIKE);
  warrior->y = 290;  // 200 px below: the moved mask meets it
  // The position was written directly, so sync follows before the next step, as it does wherever
  // these tests move or rescale an instance by hand.
  w.sync(*warrior);
  f.run(1);
  EXPECT_EQ(spike->type, ICESPIKEFALL);
  warrior->x = 1500;  // walks away during the crack
  w.sync(*warrior);
  f.run(4);
  // Direction 270 is straight down and 90 straight up; y grows downwards, so a falling thing has a
  // positive vspeed.
  EXPECT_EQ(spike->direction(), 270);
  EXPECT_EQ(spike->speed(), 12);
  // The floor is placed from the spike's present height, so the gap is 40 px however far it has
  // already dropped. At 12 px a step, four steps cover 48 px, well inside the ten allowed below.
  Instance* floor = w.create(MAINFLOOR, 0, spike->y + 40);
  (void)floor;
  bool shattered = false;
  for (int i = 0; i < 10 && !shattered; ++i) {
    // heard() knows only the last frame's sounds, so the loop must step one frame at a time and
    // ask after each.
    f.run(1);
    shattered = f.heard("play:SHATTER");
  }
  EXPECT_TRUE(shattered);
  EXPECT_EQ(w.count(ICESPIKEFALL), 0);
}

// One row per kind of falling spike. Rows with needs_warrior set must hang still until a warrior
// is put below; the others fall unprompted.
struct FallingSpikeCase {
  const char* what;
  int spike;
  bool needs_warrior;
  int floor;         // where it should shatter
  int passes_floor;  // a floor it falls through
};

class StageFallingSpikes : public ::testing::TestWithParam<FallingSpikeCase> {};
// gtest finds PrintTo through the row type's namespace, so it has to stay in the same namespace as
// the struct.
void PrintTo(const FallingSpikeCase& row, std::ostream* os) { *os << row.what; }

TEST_P(StageFallingSpikes, WaitForAWarriorBelowThenShatterOnlyOnTheirFloors) {
  const FallingSpikeCase& k = GetParam();
  StageFixture f;
  World& w = f.start();
  Instance* spike = w.create(k.spike, 300, 50);
  f.run(3);
  if (k.needs_warrior) {
    EXPECT_EQ(spike->y, 50) << k.what << " waits while nobody is below";
    w.create(PLAYERDUMMY, 300, 240);
  }
  // Both floors come in after the wait, the one to pass at y 120 and the one to shatter on at y
  // 400. They start at x 0 and are 640 px wide, so they lie under the spike at x 300.
  w.create(k.passes_floor, 0, 120);
  w.create(k.floor, 0, 400);
  int shatter_frame = -1;
  // The limit leaves room for the whole drop: from y 50 to y 400 is 350 px, about 22 steps at the
  // under spike's 16 px a step.
  for (int i = 0; i < 40 && shatter_frame < 0; ++i) {
    f.run(1);
    if (f.heard("play:SHATTER")) shatter_frame = i;
  }
  EXPECT_GE(shatter_frame, 0) << k.what;
  EXPECT_EQ(w.count(k.spike), 0) << k.what;
  EXPECT_FALSE(w.particles.bursts.empty());
}

// A floor's part depends on the spike: UNDERSPIKEFLOOR is the end of the fall in the first row and
// the floor to pass in the second. The row texts contain spaces, which gtest does not accept in
// test names, so NameByWhat supplies the names.
INSTANTIATE_TEST_SUITE_P(
    StageRows, StageFallingSpikes,
    ::testing::Values(FallingSpikeCase{"under spike", SPIKEUNDERFALL, true, UNDERSPIKEFLOOR, MAINFLOOR},
                      FallingSpikeCase{"emerald spike", EMERALDSPIKEFALL, true, SHATTERFLOOR, UNDERSPIKEFLOOR},
                      FallingSpikeCase{"bubble spike", BUBBLESPIKEFALL, false, BUBBLESPIKEFLOOR, MAINFLOOR}),
    test::NameByWhat{});

// The spike changes type in place, so the same pointer is used to check the falling form and its
// speed.
TEST(StageTraps, ASpikeUnderTurnsIntoItsFallingFormWhenAWarriorIsBelow) {
  StageFixture f;
  World& w = f.start();
  Instance* spike = w.create(SPIKEUNDER, 300, 50);
  w.create(PLAYERDUMMY, 300, 240);
  f.run(1);
  EXPECT_EQ(spike->type, SPIKEUNDERFALL);
  f.run(2);
  EXPECT_EQ(spike->vspeed(), 16);
}

struct HandCase {
  int hand, grab;
};

class StageHands : public ::testing::TestWithParam<HandCase> {};
// PrintToStringParamName turns this text into the test's name, so each hand needs a distinct name
// made of letters, digits or underscores.
void PrintTo(const HandCase& row, std::ostream* os) {
  *os << test::name_of(row.hand, {{GRASSHANDR, "GRASSHANDR"}, {GRASSHANDL, "GRASSHANDL"}, {DESERTHANDR, "DESERTHANDR"},
                                  {DESERTHANDL, "DESERTHANDL"}, {BLOODHANDR, "BLOODHANDR"}, {BLOODHANDL, "BLOODHANDL"}});
}

TEST_P(StageHands, SeizeAWarriorAtOnceAndClose) {
  StageFixture f;
  World& w = f.start();
  Instance* hand = w.create(GetParam().hand, 100, 100);
  w.create(PLAYERDUMMY, 100, 90);
  f.run(1);
  // Health starts at 100, so a single step in the hand's grip takes all of it.
  EXPECT_EQ(w.g.healthpone, 0);
  EXPECT_EQ(hand->type, GetParam().grab);
  EXPECT_TRUE(f.heard("play:DISAPPEARS"));
}

INSTANTIATE_TEST_SUITE_P(StageSixHands, StageHands,
                         ::testing::Values(HandCase{GRASSHANDR, GRASSHANDGRAB}, HandCase{GRASSHANDL, GRASSHANDGRABL},
                                           HandCase{DESERTHANDR, DESERTHANDGRAB}, HandCase{DESERTHANDL, DESERTHANDGRABL},
                                           HandCase{BLOODHANDR, BLOODHANDGRAB}, HandCase{BLOODHANDL, BLOODHANDGRABL}),
                         ::testing::PrintToStringParamName());

TEST(StageTraps, WalkingIntoADropRemovesItAndCostsNothingWhileTheDripperStays) {
  StageFixture f;
  World& w = f.start();
  Instance* dripper = w.create(ACIDDRIPER, 100, 100);
  Instance* drop = w.create(ACIDDRIP, 300, 100);
  drop->alarm[0] = -1;  // hanging
  // This warrior touches the dripper without moving downwards, so there is no squash and no
  // bounce. The second one stands 200 px away on the drop, which keeps the two contacts apart
  // within one step.
  Instance* warrior = w.create(PLAYERDUMMY, 100, 95);
  w.create(PLAYERDUMMY, 300, 95);
  f.run(1);
  EXPECT_EQ(w.find(drop->id), nullptr);
  EXPECT_NE(w.find(dripper->id), nullptr);
  EXPECT_EQ(w.g.healthpone, 100);
  EXPECT_EQ(warrior->vspeed(), 0);
}

TEST(StageTraps, StompingTheDripperSquashesItAndBouncesTheWarrior) {
  StageFixture f;
  World& w = f.start();
  Instance* dripper = w.create(ACIDDRIPER, 100, 100);
  Instance* warrior = w.create(PLAYERDUMMY, 100, 80);
  // Downward speed is what makes this contact a stomp; the bounce then replaces it with 4 px a
  // step upwards.
  warrior->set_vspeed(3);
  f.run(1);
  EXPECT_EQ(w.find(dripper->id), nullptr);
  EXPECT_TRUE(f.heard("play:SQUISH"));
  EXPECT_EQ(warrior->direction(), 90);
  EXPECT_EQ(warrior->speed(), 4);
}

TEST(StageTraps, EveryDropFallsEvenWhenItsTimerRollsZero) {
  StageFixture f;
  World& w = f.start(640, 480);
  // Many drops: each must be moving or have a timer that fires.
  for (int i = 0; i < 300; ++i) {
    Instance* d = w.create(ACIDDRIP, 10 + i, 10);
    // A drop with neither speed nor a running timer would have nothing left to set it falling.
    EXPECT_TRUE(d->speed() > 0 || d->alarm[0] > 0);
  }
  // The steps have to cover the longest wait plus the fall from y 10 to the scene's bottom edge at
  // 480, which is why the scene is kept low.
  f.run(160);
  EXPECT_EQ(w.count(ACIDDRIP), 0) << "all have fallen out of the scene";
}

TEST(StageTraps, SmashBlockDropsCrushesRestsOnItsMarkersAndRises) {
  StageFixture f;
  World& w = f.start();
  Instance* block = w.create(SMASHBLOCK, 500, 100);
  w.create(SMASHSTOPMARK, 500, 84);  // its resting height overlaps the top
  w.create(TURNLEFTMARK, 500, 300);
  f.run(2);
  EXPECT_EQ(block->y, 100);
  Instance* warrior = w.create(PLAYERDUMMY, 660, 100);  // 160 px to the right
  f.run(1);
  EXPECT_EQ(block->vspeed(), 12);
  // The warrior has to go, or it could set the block off again as soon as it is back at rest.
  w.destroy(*warrior);
  // Falling about 200 px to the lower marker takes some 17 steps at 12 px, and rising the same way
  // at 4 px some 50, so the limits of 30 and 80 leave slack.
  for (int i = 0; i < 30 && block->type == SMASHBLOCK; ++i) f.run(1);
  EXPECT_EQ(block->type, SMASHBLOCKUP);
  EXPECT_EQ(block->vspeed(), -4);
  for (int i = 0; i < 80 && block->type == SMASHBLOCKUP; ++i) f.run(1);
  EXPECT_EQ(block->type, SMASHBLOCK);
  EXPECT_EQ(block->speed(), 0);
  // Crushing.
  w.create(PLAYERDUMMY, block->x, block->y);
  f.run(1);
  EXPECT_EQ(w.g.healthpone, 0);
}

TEST(StageTraps, ASmashBlockTriggeredAtItsStopperDescendsAStepAtATimeUntilClear) {
  StageFixture f;
  World& w = f.start();
  Instance* block = w.create(SMASHBLOCK, 500, 100);
  Instance* stopper = w.create(SMASHSTOPMARK, 500, 64);
  stopper->image_yscale = 4;  // 64 px tall, down to y 128
  w.sync(*stopper);
  w.create(PLAYERDUMMY, 340, 100);  // 160 px to the left
  // Each step the block is set off, moves 12 px and is halted again while it overlaps the stopper:
  // 100, 112, 124. At 136 it is past the stopper's lower end at 128 and keeps its speed.
  for (double y : {112.0, 124.0}) {
    f.run(1);
    EXPECT_EQ(block->y, y);
    EXPECT_EQ(block->speed(), 0) << "stopped again while it still meets its stopper";
  }
  f.run(1);
  EXPECT_EQ(block->y, 136);
  EXPECT_EQ(block->vspeed(), 12) << "clear of the stopper, it falls";
}

TEST(StageTraps, ARiddenTwisterLiftsAndHurtsEveryStepWithoutTheGate) {
  StageFixture f;
  World& w = f.start();
  Instance* twister = w.create(TWIZTER, 1200, 100);
  EXPECT_EQ(twister->image_alpha, 0.5);
  w.g.hurtme = 0;
  Instance* warrior = w.create(PLAYERDUMMY, 1200, 100);
  f.run(3);
  EXPECT_EQ(w.count(test::kStandInHurts), 3);
  EXPECT_LT(warrior->vspeed(), -20);
}

TEST(StageTraps, TwisterChasesAWarriorFarToItsLeftFasterEveryStep) {
  StageFixture f;
  World& w = f.start(3000, 480);
  Instance* twister = w.create(TWIZTER, 1500, 100);
  w.create(PLAYERDUMMY, 500, 100);
  // The warrior is 1000 px to the left, so the speed is negative; two steps build it up to 18 px a
  // step.
  f.run(2);
  EXPECT_EQ(twister->hspeed(), -18);
}

TEST(StageTraps, TheFenceDischargesEvery88StepsAndItsSparkEndsWithItsAnimation) {
  StageFixture f;
  // The frame counts set the timing below: two steps end the fence's animation and bring it back
  // with one spark, and four more outlast the three-frame spark.
  f.tw.sprite("batfenceanim", 16, 16, 0, 0, 2);
  f.tw.sprite("electricspark", 16, 16, 0, 0, 3);
  World& w = f.start();
  Instance* fence = w.create(BATFENCE1, 100, 100);
  f.run(87);
  EXPECT_EQ(fence->type, BATFENCE1);
  f.run(1);
  EXPECT_EQ(fence->type, BATFENCEANIM);
  f.run(2);
  EXPECT_EQ(fence->type, BATFENCE1);
  EXPECT_EQ(w.count(ELECTRIC), 1);
  f.run(4);
  EXPECT_EQ(w.count(ELECTRIC), 0);
}

TEST(StageTraps, WrapBlockBreaksOnAWarriorForAHundred) {
  StageFixture f;
  World& w = f.start();
  Instance* block = w.create(WRAPBLOCK, 100, 100);
  // The block shifts itself 20 px down when created, so the warrior is placed by the shifted
  // position.
  EXPECT_EQ(block->y, 120);
  w.create(PLAYERDUMMY, 100, 110);
  f.run(1);
  EXPECT_EQ(w.count(WRAPBLOCK), 0);
  EXPECT_EQ(w.score, 100);
  EXPECT_TRUE(f.heard("play:SHATTER"));
}

TEST(StageTraps, VineSwingsWithinSeventyFiveDegrees) {
  StageFixture f;
  World& w = f.start();
  Instance* vine = w.create(VINE, 100, 100);
  for (int i = 0; i < 400; ++i) {
    f.run(1);
    // The angle is checked after every step, since a swing that went too far could be back in
    // range by the end.
    ASSERT_LE(std::abs(vine->image_angle), 75.0);
  }
}

}  // namespace
}  // namespace veldra
