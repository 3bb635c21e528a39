// The position tests and the moves to and out of contact.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/world.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

// Tests the questions a world answers about positions, and the moves built on them. Most tests
// place a probe among a few boxes and compare the answers for chosen points with the boxes' known
// edges. The world finds instances through a grid, so a position written directly must be followed
// by sync before the next query. Boxes that merely touch do not overlap, and this decides where
// the contact moves come to rest.
enum { kProbe = 1, kBlock, kGhost, kGhostChild };

// A solid block at (100, 100), a ghost (not solid) at (200, 100) and its
// child at (300, 100), all 16 x 16; the probe is 16 x 16 too.
struct Fixture {
  test::TestWorld tw;
  World* w = nullptr;
  Instance* probe = nullptr;
  Instance* block = nullptr;
  // block_x lets a test put the block at a fractional position.
  explicit Fixture(double block_x = 100) {
    tw.sprite("box", 16, 16);
    tw.type(kProbe, "PROBE").sprite("box");
    tw.type(kBlock, "BLOCK").sprite("box").solid();
    tw.type(kGhost, "GHOST").sprite("box");
    tw.type(kGhostChild, "GHOSTCHILD").sprite("box").parent(kGhost);
    SceneDef s;
    s.name = "TESTS";
    s.width = 1000;
    s.instances = {test::placed("PROBE", 0, 0), test::placed("BLOCK", block_x, 100), test::placed("GHOST", 200, 100),
                   test::placed("GHOSTCHILD", 300, 100)};
    w = &tw.start(s);
    // Placed instances are listed in the order given, so index 0 is the probe and 1 the block; the
    // tests also use 2 and 3 for the ghost and its child.
    probe = w->instances()[0];
    block = w->instances()[1];
  }
};

TEST(EngineQueries, PlaceFreeLooksOnlyAtActiveSolids) {
  struct Case {
    double x, y;
    bool free;
  };
  const Case cases[] = {
      {90, 90, false}, {84, 100, true},  {116, 100, true}, {100, 84, true},  {99.5, 115.5, false},
      {200, 100, true}, {0, 0, true},    {100, 100, false},
  };
  Fixture f;
  // At x 84 the probe spans 84 to 100 and only touches the block's left edge, so the place is
  // free. At (99.5, 115.5) they share half a pixel in height, which is enough to block it.
  for (const auto& c : cases) EXPECT_EQ(f.w->place_free(*f.probe, c.x, c.y), c.free) << c.x << "," << c.y;
  // An inactive solid no longer blocks anything, and activating it restores it at the same place.
  f.w->deactivate_type(kBlock);
  EXPECT_TRUE(f.w->place_free(*f.probe, 100, 100));
  EXPECT_TRUE(f.w->position_free(105, 105));
  f.w->activate_type(kBlock);
  EXPECT_FALSE(f.w->position_free(105, 105));
}

TEST(EngineQueries, MeetingAndPlaceFindTheTypeAndItsDescendants) {
  struct Case {
    double x, y;
    int type;
    int found;  // index in the scene's instances, -1 none
  };
  const Case cases[] = {
      {195, 95, kGhost, 2},       {300, 100, kGhost, 3}, {300, 100, kGhostChild, 3}, {200, 100, kGhostChild, -1},
      {0, 0, kGhost, -1},         {100, 100, kBlock, 1}, {0, 0, kProbe, -1},  // never the probe itself
  };
  Fixture f;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " type " << c.type);
    Instance* want = c.found < 0 ? nullptr : f.w->instances()[static_cast<size_t>(c.found)];
    EXPECT_EQ(f.w->instance_place(*f.probe, c.x, c.y, c.type), want);
    EXPECT_EQ(f.w->place_meeting(*f.probe, c.x, c.y, c.type), want != nullptr);
  }
  // Touching two: the first in instance order, wherever the grid holds them.
  Instance* child = f.w->instances()[3];
  child->x = 210;
  // x was written directly, so the grid has to be told. The child now spans 210 to 226 and the
  // ghost 200 to 216, and a probe at 205 reaches 221 and overlaps both.
  f.w->sync(*child);
  EXPECT_EQ(f.w->instance_place(*f.probe, 205, 100, kGhost), f.w->instances()[2]);
  // A destroyed instance drops out of queries at once, without waiting for the frame to end, so
  // the child is next in line.
  f.w->destroy(*f.w->instances()[2]);
  EXPECT_EQ(f.w->instance_place(*f.probe, 205, 100, kGhost), child);
}

TEST(EngineQueries, InstancePositionHoldsThePointInsideTheBox) {
  struct Case {
    double x, y;
    int type;
    bool found;
  };
  const Case cases[] = {
      {100, 100, kBlock, true},  {115.9, 115.9, kBlock, true}, {116, 100, kBlock, false},
      {99.9, 105, kBlock, false}, {305, 105, kGhost, true},    {305, 105, kBlock, false},
  };
  Fixture f;
  // The left and top edges belong to the box and the right and bottom ones do not: 100 is inside
  // and 116 is outside. Boxes side by side therefore never share a point.
  for (const auto& c : cases)
    EXPECT_EQ(f.w->instance_position(c.x, c.y, c.type) != nullptr, c.found) << c.x << "," << c.y;
}

TEST(EngineQueries, MoveContactSolidIsExactAlongTheAxes) {
  struct Case {
    const char* name;
    double block_x;
    double from_x, from_y, direction, max;
    double to_x, to_y;
  };
  const Case cases[] = {
      {"right", 100, 0, 100, 0, 500, 84, 100},
      {"right to a block at a real position", 100.5, 0, 100, 0, 500, 84.5, 100},
      {"left", 100, 200, 100, 180, 500, 116, 100},
      {"up", 100, 100, 200, 90, 500, 100, 116},
      {"down", 100, 100, 0, 270, 500, 100, 84},
      {"down stops at the distance", 100, 100, 0, 270, 10, 100, 10},
      {"already touching does not move", 100, 84, 100, 0, 500, 84, 100},
      {"from inside a solid does not move", 100, 95, 100, 0, 500, 95, 100},
      {"nothing in the way goes the whole distance", 100, 0, 300, 0, 40, 40, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.block_x);
    f.probe->x = c.from_x;
    f.probe->y = c.from_y;
    f.w->sync(*f.probe);
    // Going right, the 16 wide probe stops at 100 - 16 = 84, and with the block at 100.5 it stops
    // at 84.5, so the result is not rounded to whole pixels. With nothing in the way it travels
    // the full max, and starting in contact or overlapping it stays put.
    f.w->move_contact_solid(*f.probe, c.direction, c.max);
    EXPECT_EQ(f.probe->x, c.to_x);
    EXPECT_EQ(f.probe->y, c.to_y);
  }
}

TEST(EngineQueries, MoveContactSolidOnADiagonalEndsAgainstTheSolid) {
  Fixture f;
  f.probe->x = 50;
  f.probe->y = 50;
  f.w->sync(*f.probe);
  // 315 points down and to the right, straight at the block's top left corner.
  f.w->move_contact_solid(*f.probe, 315, 200);
  EXPECT_TRUE(f.w->place_free(*f.probe, f.probe->x, f.probe->y));
  // A further 0.1 on both axes would overlap, so the move ended within that distance of contact
  // and not at some coarser step short of it.
  EXPECT_FALSE(f.w->place_free(*f.probe, f.probe->x + 0.1, f.probe->y + 0.1));
}

TEST(EngineQueries, MoveOutsideSolidStepsUntilFree) {
  struct Case {
    double direction;
    double to_x, to_y;
  };
  const Case cases[] = {{270, 100, 116}, {90, 100, 84}, {180, 84, 110}, {0, 116, 110}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    Fixture f;
    f.probe->x = 100;
    f.probe->y = 110;
    f.w->sync(*f.probe);
    // The probe starts overlapping the block by 6 pixels in height and the full width. Down needs
    // 6 pixels to reach 116, up needs 26 to reach 84, and left or right needs 16.
    f.w->move_outside_solid(*f.probe, c.direction, 100);
    EXPECT_DOUBLE_EQ(f.probe->x, c.to_x);
    EXPECT_DOUBLE_EQ(f.probe->y, c.to_y);
  }
}

TEST(EngineQueries, ScaledAndOffsetMasksGiveRealBoxes) {
  test::TestWorld tw;
  tw.sprite("wide", 10, 4, 5, 4);  // origin at the bottom centre
  tw.type(kProbe, "PROBE").sprite("wide");
  World& w = tw.start();
  Instance& p = *w.create(kProbe, 50, 50);
  p.image_xscale = -2.5;  // mirrored and stretched
  p.image_yscale = 0.5;
  // A negative scale swaps the two sides, yet left must stay below right. The origin is 5 from
  // either side, so each edge lies 5 * 2.5 = 12.5 from x 50. The 4 pixels above the origin shrink
  // to 2, which puts the top at 48.
  Box b = w.box_of(p);
  EXPECT_DOUBLE_EQ(b.left, 37.5);
  EXPECT_DOUBLE_EQ(b.right, 62.5);
  EXPECT_DOUBLE_EQ(b.top, 48);
  EXPECT_DOUBLE_EQ(b.bottom, 50);
}

// An instance thrown far off (or to a position that is no number) is filed
// in the grid's border cells: it still meets what overlaps it there, and the
// grid goes on serving the rest of the scene.
std::vector<int>& met_targets() {
  // Handlers carry no state of their own, so the ids gather in this shared list, which has to be
  // cleared before each case.
  static std::vector<int> met;
  return met;
}
void note_target(Ctx& c) { met_targets().push_back(c.other->id); }

TEST(EngineQueries, FarOffAndBrokenPositionsAreFiledSafely) {
  enum { kTarget = 1, kHitter };
  struct Case {
    const char* name;
    double x;
    bool meets;  // a box there still overlaps another
  };
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"far right", 1e12, true},
      {"far left", -1e12, true},
      {"beyond the range of int", 3e9, true},
      {"infinitely far", kInf, false},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    met_targets().clear();
    test::TestWorld tw;
    tw.sprite("box", 16, 16);
    tw.type(kTarget, "TARGET").sprite("box");
    tw.type(kHitter, "HITTER").sprite("box").collide(kTarget, note_target);
    World& w = tw.start(1000, 480);
    Instance* far_target = w.create(kTarget, c.x, 100);
    // Offset by 4 both ways, the two boxes overlap whenever the position is an ordinary number. At
    // 1e12 a double still resolves steps far smaller than 4.
    w.create(kHitter, c.x + 4, 104);
    Instance* near_target = w.create(kTarget, 100, 100);
    w.create(kHitter, 104, 104);
    w.step();
    auto met = [&](const Instance* t) {
      // Exactly one entry is wanted: a pair reported twice, for instance from two grid cells,
      // would fail as well.
      return std::count(met_targets().begin(), met_targets().end(), t->id) == 1;
    };
    // Infinity plus 4 is still infinity and NaN fails every comparison, so such boxes have no
    // extent that could overlap.
    EXPECT_EQ(met(far_target), c.meets);
    // The broken instance must not spoil the grid for the ordinary pair near the origin.
    EXPECT_TRUE(met(near_target));
    EXPECT_EQ(w.instance_position(c.x + 5, 105, kTarget) == far_target, c.meets);
    EXPECT_EQ(w.instance_position(105, 105, kTarget), near_target);
    // Brought back, it is found where it now stands.
    far_target->x = 300;
    w.sync(*far_target);
    EXPECT_EQ(w.instance_position(305, 105, kTarget), far_target);
  }
}

}  // namespace
}  // namespace veldra
