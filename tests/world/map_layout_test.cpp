// The shipped world map's layout: from the cursor's start, 8 px jumps within
// the walls reach every stage spot and every box, and the start itself
// touches nothing the cursor acts on.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/objects.hpp"
#include "support/cursor_reach.hpp"
#include "world/cover_rows.hpp"
#include "world/map_world.hpp"
#include "world/objects.hpp"
#include "world/tile_rows.hpp"

namespace veldra {
namespace {

using test::MapRun;
using test::reachable_boxes;

TEST(MapLayout, EverySpotAndBoxIsReachableOnTheCursorsLattice) {
  MapRun m;  // every stage locked: each spot holds its cover
  World& w = m.w();
  const std::vector<Box> reach = reachable_boxes(w, m.cursor());
  std::vector<int> targets = {obj::THREESEASECOND, obj::EXITER, obj::LEVELOPENCNTRL, obj::WARRIORSBOX, obj::WARRIORSTWOBOX};
  for (const map::CoverRow& r : map::kCoverRows) targets.push_back(r.number);
  EXPECT_EQ(targets.size(), 75u);
  for (int type : targets) {
    ASSERT_EQ(w.count(type), 1) << w.types().name_of(type);
    EXPECT_TRUE(test::reaches(w, reach, *w.first(type))) << w.types().name_of(type);
  }
}

TEST(MapLayout, TheCursorStartsOnBareMap) {
  MapRun m([](GameState& g) {
    for (const map::CoverRow& r : map::kCoverRows) g.*r.flag = 1;
  });
  World& w = m.w();
  const Box start = w.box_of(m.cursor());
  for (Instance* i : w.instances()) {
    if (i != &m.cursor() && i->type != obj::CHECKPOZERO && w.has_mask(*i)) {
      EXPECT_FALSE(w.box_of(*i).overlaps(start)) << w.types().name_of(i->type);
    }
  }
}

TEST(MapLayout, EachCoverOpensIntoItsTileOnTheSameSpot) {
  MapRun locked;
  MapRun open([](GameState& g) {
    for (const map::CoverRow& r : map::kCoverRows) g.*r.flag = 1;
  });
  for (const map::CoverRow& r : map::kCoverRows) {
    const Instance* cover = locked.w().first(r.number);
    const Instance* tile = open.w().first(r.tile);
    ASSERT_TRUE(cover && tile) << r.name;
    EXPECT_EQ(cover->x, tile->x) << r.name;
    EXPECT_EQ(cover->y, tile->y) << r.name;
    EXPECT_FALSE(open.w().exists(r.number)) << r.name;
  }
}

// No two things the cursor acts on overlap, so one place means one partner.
TEST(MapLayout, NoTwoPartnersOverlap) {
  MapRun m([](GameState& g) {
    for (const map::CoverRow& r : map::kCoverRows) g.*r.flag = 1;
  });
  World& w = m.w();
  std::vector<int> partners = {obj::EXITER, obj::LEVELOPENCNTRL, obj::WARRIORSBOX, obj::WARRIORSTWOBOX};
  for (const map::TileRow& r : map::kTileRows) partners.push_back(r.number);
  std::vector<Box> boxes;
  for (int type : partners)
    if (Instance* i = w.first(type)) boxes.push_back(w.box_of(*i));
  EXPECT_EQ(boxes.size(), partners.size());
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size(); ++b) EXPECT_FALSE(boxes[a].overlaps(boxes[b])) << a << " " << b;
}

// Each land's name is written once above its first spot, covered or open.
TEST(MapLayout, EveryLandsNameIsOnTheMap) {
  for (const bool open : {false, true}) {
    MapRun m([open](GameState& g) {
      for (const map::CoverRow& r : map::kCoverRows) g.*r.flag = open ? 1 : 0;
    });
    m.step();
    int named = 0;
    for (const DrawCmd& c : m.w().draw.cmds)
      for (const char* land : {"WARHAMMER", "DARKWATERS", "DARKTHRONE", "DRACONAN", "COLD WATER", "LOST WORLD"})
        named += m.w().draw.text_of(c) == land;
    EXPECT_EQ(named, 2 * 6) << (open ? "open" : "locked") << ": each with its shadow";
  }
}

}  // namespace
}  // namespace veldra
