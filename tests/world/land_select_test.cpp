// The world map's cursor on the shipped map: lines on B, rooms on A, the
// boxes, the level-opening box and the latch that waits for A and B to be
// let go once as the map opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "state/game_state.hpp"
#include "world/cover_rows.hpp"
#include "world/land_select.hpp"
#include "world/map_world.hpp"
#include "world/objects.hpp"

namespace veldra {
namespace {

using test::hold_a;
using test::hold_ab;
using test::hold_b;
using test::MapRun;

// Puts the cursor straight onto tiles and boxes of the world map, holds A, B or both for a frame,
// and reads back the description lines and the current scene. Stage flags are set as the run is
// built, because they decide whether a spot holds its tile or its cover. A run must then see one
// frame with neither button held before A or B does anything, which is what armed provides.
void open_all(GameState& g) {
  for (const map::CoverRow& r : map::kCoverRows) g.*r.flag = 1;
}

// Arms the latch: a frame with nothing held.
MapRun armed(const std::function<void(GameState&)>& prepare = open_all) {
  MapRun m(prepare);
  m.step();
  return m;
}

TEST(LandSelect, BShowsTheTilesLineAndAEntersItsRoom) {
  MapRun m = armed();
  m.put_cursor_on(obj::TWOWARHAMMER);
  m.step(hold_b);
  EXPECT_EQ(m.lines(), std::vector<int>{obj::HAMMERTWODESCRIBE});
  m.step(hold_ab);
  EXPECT_EQ(m.w().scene(), "LANDSOFVELDRA") << "A with B held does not enter";
  EXPECT_EQ(m.lines(), std::vector<int>{obj::HAMMERTWODESCRIBE});
  m.step();
  EXPECT_EQ(m.lines(), std::vector<int>{obj::HAMMERTWODESCRIBE}) << "the line stays once B is let go";
  m.step(hold_a);
  EXPECT_EQ(m.w().scene(), "WARHAMMERTWO");
}

TEST(LandSelect, TheFinalTileShowsItsLineAndEntersInOneFrame) {
  MapRun m = armed();
  m.put_cursor_on(obj::BOSSDARKNESS);
  // Here A enters although B is held too, while the same hold on TWOWARHAMMER stays on the map.
  m.step(hold_ab);
  EXPECT_EQ(m.w().scene(), "DARKNESSBEHOLDERPRE");
}

TEST(LandSelect, ABSweepLeavesOneLineTheLastTilesOwn) {
  MapRun m = armed();
  const int tiles[] = {obj::ONEWARHAMMER, obj::TWOWARHAMMER, obj::THREEWARHAMMER, obj::BOSSWARHAMMER};
  for (int tile : tiles) {
    m.put_cursor_on(tile);
    m.step(hold_b);
    // The second frame holds B on a tile whose line is already up, which must not add another
    // copy.
    m.step(hold_b);
    EXPECT_EQ(m.lines().size(), 1u);
    EXPECT_EQ(m.w().count(obj::DESCRIPTIONSDELETE), 0) << "each remover goes at once";
  }
  m.step();
  EXPECT_EQ(m.lines(), std::vector<int>{obj::WARHAMMERBOSSDESCRIBE});
}

TEST(LandSelect, SpotsWithoutALineOrWithTheSameRoom) {
  struct Case {
    int tile;
    std::vector<int> lines;  // after B
    const char* room;        // after A
  };
  const Case cases[] = {
      {obj::BOSSCOLDMOONGRASS, {}, "COLMOONPASTURESBOSS"},
      {obj::THREESEA, {obj::DARKWATERSTHREEDESCRIBE}, "DARKWATERTHREE"},
      {obj::THREESEASECOND, {obj::DARKWATERSTHREEDESCRIBE}, "DARKWATERTHREE"},
  };
  for (const Case& k : cases) {
    MapRun m = armed();
    m.put_cursor_on(obj::ONEWARHAMMER);
    // Another tile's line goes up first, so the empty list for BOSSCOLDMOONGRASS shows that B
    // there still takes the old line away.
    m.step(hold_b);
    m.put_cursor_on(k.tile);
    m.step(hold_b);
    EXPECT_EQ(m.lines(), k.lines) << k.room;
    m.step();
    m.step(hold_a);
    EXPECT_EQ(m.w().scene(), k.room);
  }
}

TEST(LandSelect, SacredGodsTilesActOnlyWithTheGodsItem) {
  for (const double gods : {0.0, 1.0}) {
    MapRun m = armed([gods](GameState& g) { open_all(g), g.igotgods = gods; });
    ASSERT_TRUE(m.w().exists(obj::ONEGODS)) << "the tiles are there either way";
    m.put_cursor_on(obj::ONEWARHAMMER);
    m.step(hold_b);
    m.put_cursor_on(obj::TWOGODS);
    m.step(hold_b);
    // Without the item B is ignored altogether: the line from ONEWARHAMMER stays up, where a tile
    // that merely lacks a line would have cleared it.
    EXPECT_EQ(m.lines(), std::vector<int>{gods == 1 ? obj::GODSTWODESCRIBE : obj::HAMMERONEDESCRIBE}) << gods;
    m.step();
    m.step(hold_a);
    EXPECT_EQ(m.w().scene(), gods == 1 ? "SACREDGODSTWO" : "LANDSOFVELDRA") << gods;
  }
}

TEST(LandSelect, BoxesLeadToTheirRooms) {
  struct Case {
    int box;
    const char* room;
  };
  const Case cases[] = {{obj::EXITER, "INTRO"}, {obj::WARRIORSBOX, "WARRIORSELECT"}, {obj::WARRIORSTWOBOX, "WARRIORSELECTTWO"}};
  for (const Case& k : cases) {
    MapRun m = armed();
    m.put_cursor_on(k.box);
    m.step(hold_b);
    EXPECT_EQ(m.w().scene(), "LANDSOFVELDRA") << k.room << ": B does nothing on a box";
    m.step(hold_a);
    EXPECT_EQ(m.w().scene(), k.room);
  }
}

TEST(LandSelect, CoveredSpotsAndTheBareMapIgnoreBothButtons) {
  // With only the first stage's flag set, the second spot still holds its cover, GREYTWOWARHAMMER.
  MapRun m = armed([](GameState& g) { g.towarhammerone = 1; });
  m.put_cursor_on(obj::GREYTWOWARHAMMER);
  m.step(hold_b);
  m.step(hold_a);
  EXPECT_EQ(m.w().scene(), "LANDSOFVELDRA");
  EXPECT_TRUE(m.lines().empty());
}

// The latch: A or B held as the map opens acts on nothing until both have
// been let go once, even with the cursor on a tile or the level-opening box.
TEST(LandSelect, ButtonsHeldAsTheMapOpensWaitUntilLetGo) {
  const test::Hold holds[] = {hold_a, hold_b, hold_ab};
  for (const test::Hold& held : holds) {
    MapRun m(open_all);
    m.put_cursor_on(obj::ONEWARHAMMER);
    for (int f = 0; f < 5; ++f) m.step(held);
    EXPECT_EQ(m.w().scene(), "LANDSOFVELDRA");
    EXPECT_TRUE(m.lines().empty());
    // When the opening hold was A alone, this swaps A for B with no empty frame between, and that
    // must not arm the latch.
    m.step(hold_b);
    EXPECT_TRUE(m.lines().empty()) << "A let go, B still held from the start";
    m.step();
    m.step(hold_a);
    EXPECT_EQ(m.w().scene(), "WARHAMMERONE");
  }
}

TEST(LandSelect, TheLevelOpeningBoxIsThereInTheFirstFrameOnlyWithoutTheCheat) {
  MapRun m(open_all);
  EXPECT_TRUE(m.w().exists(obj::LEVELOPENCNTRL));
  m.put_cursor_on(obj::LEVELOPENCNTRL);
  // PHOEX is the sound of the box doing its work, so its absence shows the box went without
  // opening any level.
  m.step(hold_a);
  EXPECT_FALSE(m.w().exists(obj::LEVELOPENCNTRL));
  EXPECT_EQ(m.played("PHOEX"), 0);
}

TEST(LandSelect, TheLevelOpeningBoxOpensAllButSixAndRestartsTheRoomOnce) {
  MapRun m([](GameState& g) { g.alllev = 1, g.tosandtombtwo = 1; });
  m.step();
  // The start is noted before the cursor moves to the box, so finding it there again later proves
  // the restart.
  const double start_x = m.cursor().x, start_y = m.cursor().y;
  m.put_cursor_on(obj::LEVELOPENCNTRL);
  m.step(hold_a);
  int opened = 0;
  for (const map::CoverRow& r : map::kCoverRows) opened += m.w().g.*r.flag == 1;
  // The map has 70 cover rows; less the six that are kept, 64 are opened, and the flag set
  // beforehand makes 65.
  EXPECT_EQ(opened, 64 + 1) << "64 opened, and the second Sand Tomb stage kept open";
  // Kept means left as it was, not forced shut: the one already at 1 stays 1 and the others stay
  // 0.
  for (double GameState::*kept : kFlagsKeptByLevelOpening)
    EXPECT_EQ(m.w().g.*kept, kept == &GameState::tosandtombtwo ? 1 : 0);
  // The Sacred Gods item is not granted along with the levels, so those tiles still ignore both
  // buttons.
  EXPECT_EQ(m.w().g.igotgods, 0);
  EXPECT_EQ(m.played("PHOEX"), 1);
  m.step(hold_a);
  EXPECT_EQ(m.cursor().x, start_x) << "the room began again";
  EXPECT_EQ(m.cursor().y, start_y);
  EXPECT_TRUE(m.w().exists(obj::TWOWARHAMMER));
  EXPECT_TRUE(m.w().exists(obj::TWOTOMBSANDS));
  EXPECT_FALSE(m.w().exists(obj::ONETOMBSANDS));
  // A stays held through the restart, but the cursor is back at its start and off the box, so the
  // sound count must not grow.
  for (int f = 0; f < 5; ++f) m.step(hold_a);
  EXPECT_EQ(m.played("PHOEX"), 1) << "held A acts again only back on the box";
}

TEST(LandSelect, TheMapClearsTheCheckpoint) {
  MapRun m([](GameState& g) { g.checkpoint = 1; });
  // The test takes no step of its own, so the checkpoint must already be cleared once the run is
  // set up.
  EXPECT_EQ(m.w().g.checkpoint, 0);
}

}  // namespace
}  // namespace veldra
