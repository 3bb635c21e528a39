// Checkpoints: the table of the stage scenes, the start code that moves both
// player bodies, and the red and spent flags.
#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <string_view>

#include "player/hits_fixture.hpp"

namespace veldra {
namespace {

using test::HitsWorld;
using test::placed;
using P2 = PlayerTwoMove;

// The friend PrintTo is found by googletest through the type, so a failing row is reported by its
// scene name rather than as raw bytes.
struct RowCase {
  const char* scene;
  double x, y;
  P2 player_two;
  friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.scene; }
};

class CheckpointTable : public ::testing::TestWithParam<RowCase> {};

TEST_P(CheckpointTable, HoldsTheStagesRow) {
  // The lookup returns an optional, so the ASSERT has to come before the arrows below; a scene
  // without a row then ends the test instead of reading an empty value.
  auto row = checkpoint_of(GetParam().scene);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->x, GetParam().x);
  EXPECT_EQ(row->y, GetParam().y);
  EXPECT_EQ(row->player_two, GetParam().player_two);
}

// A sample of the table that covers the three player-two rules: Always, InTwoPlayerGame and Never.
INSTANTIATE_TEST_SUITE_P(Rows, CheckpointTable,
                         ::testing::Values(RowCase{"WARHAMMERCUTSCENE", 8164, 860, P2::Always},
                                           RowCase{"DARKWATERONE", 3590, 1110, P2::Always},
                                           RowCase{"DARKWATERTHREE", 6540, 660, P2::Always},
                                           RowCase{"SACREDGODSTWO", 5320, 7380, P2::InTwoPlayerGame},
                                           RowCase{"COLDMOONCAVERNSONE", 2500, 780, P2::Never},
                                           RowCase{"COLDMOONCAVERNSTHREE", 1420, 1440, P2::Never},
                                           RowCase{"LANDOFCOLDWATERONE", 30080, 558, P2::InTwoPlayerGame},
                                           RowCase{"KINGDOMOFDARKNESSTHREE", 22790, 700, P2::InTwoPlayerGame}));

// Names must match exactly, case included: WARHAMMERTWO has a row, as the start cases below rely
// on, but its lower-case spelling finds nothing, and neither does an empty name.
TEST(CheckpointTable, ScenesThatAreNotStagesHaveNoRow) {
  EXPECT_FALSE(checkpoint_of("LANDSOFVELDRA").has_value());
  EXPECT_FALSE(checkpoint_of("").has_value());
  EXPECT_FALSE(checkpoint_of("warhammertwo").has_value());
}

TEST(CheckpointTable, EveryStageHasOneRowAndTheStartCode) {
  HitsWorld t;
  std::set<std::string_view> names;
  for (const CheckpointRow& r : checkpoint_rows()) {
    // insert reports false in second when the name is already in the set, so a scene listed twice
    // fails here by name.
    EXPECT_TRUE(names.insert(r.scene).second) << r.scene << " twice";
    // The start code is compared by address: a stage with a row but another start function, or
    // none, would never move its bodies.
    EXPECT_EQ(t.assets.scenes.start_code(std::string(r.scene)), &stage_checkpoint_start) << r.scene;
  }
  // The count is fixed, so adding or dropping a stage in the table means changing this number too.
  EXPECT_EQ(names.size(), 46u);
}

// The two flags say which bodies should stand on the row's point. A body that is not moved keeps
// its placed position, 100, 100 for player one and 150, 100 for player two.
struct StartCase {
  const char* scene;
  double checkpoint, twoplayer;
  bool one_moved, two_moved;
  friend void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.scene << " checkpoint " << c.checkpoint << " twoplayer " << c.twoplayer;
  }
};

class CheckpointStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(CheckpointStart, MovesTheBodiesByTheRow) {
  const StartCase& k = GetParam();
  HitsWorld t;
  // The world opens in an empty scene so that checkpoint and twoplayer can be set before the
  // stage's start code reads them. Starting in the stage itself would run that code too early.
  SceneDef before;
  before.name = "BEFORE";
  SceneDef s = t.stage(k.scene);
  s.instances.push_back(placed("PLAYERDUMMYTWO", 150, 100));
  t.assets.scenes.add(s);
  World& w = t.start(before);
  w.g.checkpoint = k.checkpoint;
  w.g.twoplayer = k.twoplayer;
  w.goto_scene(k.scene);
  t.run(1);
  ASSERT_EQ(w.scene(), k.scene);
  auto row = checkpoint_of(k.scene);
  const Instance* one = w.first(obj::PLAYERDUMMY);
  const Instance* two = w.first(obj::PLAYERDUMMYTWO);
  // Both bodies and the row are dereferenced below, so a missing one must stop the test here.
  ASSERT_TRUE(one && two && row);
  EXPECT_EQ(one->x, k.one_moved ? row->x : 100);
  EXPECT_EQ(one->y, k.one_moved ? row->y : 100);
  EXPECT_EQ(two->x, k.two_moved ? row->x : 150);
  EXPECT_EQ(two->y, k.two_moved ? row->y : 100);
}

// Without a checkpoint nobody moves, even with two players. With one, WARHAMMERTWO takes player
// two along only when twoplayer is 1, WARHAMMERCUTSCENE does so even at 0, and COLDMOONCAVERNSONE
// leaves player two at 150, 100 even at 1.
INSTANTIATE_TEST_SUITE_P(Rules, CheckpointStart,
                         ::testing::Values(StartCase{"WARHAMMERTWO", 0, 1, false, false},
                                           StartCase{"WARHAMMERTWO", 1, 0, true, false},
                                           StartCase{"WARHAMMERTWO", 1, 1, true, true},
                                           StartCase{"WARHAMMERCUTSCENE", 1, 0, true, true},
                                           StartCase{"COLDMOONCAVERNSONE", 1, 1, true, false}));

TEST(CheckpointFlags, ARestartedStageShowsTheSpentFlagThatDoesNothing) {
  HitsWorld t;
  SceneDef s = t.stage("DARKSOULSONE");
  s.instances.push_back(placed("FLAGRED", 700, 300));
  World& w = t.start(s);
  Instance* flag = w.first(obj::FLAGRED);
  ASSERT_NE(flag, nullptr);
  w.g.healthpone = 40;
  // The touch is called directly with the body as self and the flag as other, so no overlap has to
  // be arranged; health starts at 40 to make the refill to 100 visible.
  Ctx c{w, *t.body(), flag, w.g};
  w.sound.begin_frame();
  touch_checkpoint_flag(c);
  EXPECT_EQ(w.g.checkpoint, 1);
  EXPECT_EQ(w.g.healthpone, 100);
  EXPECT_EQ(t.heard("DISAPPEARS"), 1);
  EXPECT_FALSE(flag->alive);

  // The scene still lists a FLAGRED at 700, 300, but checkpoint outlives the restart, so a
  // FLAGBLAC stands there instead and the body goes from 100 to the row's x, 8164.
  w.restart_scene();
  t.run(1);
  EXPECT_FALSE(w.exists(obj::FLAGRED));
  const Instance* spent = w.first(obj::FLAGBLAC);
  ASSERT_NE(spent, nullptr);
  EXPECT_EQ(spent->x, 700);
  EXPECT_EQ(spent->y, 300);
  EXPECT_EQ(spent->image_blend, bgr(64, 0, 128));
  EXPECT_EQ(spent->image_alpha, 0.5);
  EXPECT_EQ(t.body()->x, 8164);
}

}  // namespace
}  // namespace veldra
