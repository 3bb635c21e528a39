#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "play_fixture.hpp"
#include "player/warrior_index.hpp"

namespace veldra {
namespace {

TEST(CorePlayWarriorIndex, TableFollowsTheNumberingRule) {
  EXPECT_EQ(kWarriorIndex[0].number, 1413);
  EXPECT_EQ(kWarriorIndex[1].number, 1416);
  for (int pone = 2; pone <= 44; ++pone) EXPECT_EQ(kWarriorIndex[pone].number, 1425 + 3 * (pone - 2)) << pone;
  EXPECT_EQ(kWarriorIndex[45].number, 1422);
  EXPECT_EQ(kWarriorIndex[45].name, "MERK");
  EXPECT_EQ(warrior_index_of(1551), 44);
  EXPECT_EQ(warrior_index_of(1667), -1);
}

struct IndexCase {
  double pone;
  int expected;  // object number, or -1 for no warrior
};

TEST(CorePlayWarriorIndex, OnlyWholeIndexesInTheTablePickAWarrior) {
  const IndexCase cases[] = {
      {0, 1413},   {1, 1416},  {2, 1425},  {23, 1488}, {44, 1551},
      {45, 1422},  {-1, -1},   {46, -1},   {0.5, -1},  {1e300, -1},
      {std::numeric_limits<double>::quiet_NaN(), -1}, {std::numeric_limits<double>::infinity(), -1},
  };
  for (const IndexCase& c : cases) {
    const WarriorIndexRow* row = warrior_index_row(c.pone);
    EXPECT_EQ(row ? row->number : -1, c.expected) << c.pone;
  }
}

struct BecomeCase {
  double pone;
  int becomes;
};

// The body becomes the warrior of `pone` at scene start; an index outside the
// table leaves it unchanged, and so does one whose warrior this small world
// leaves out (the roster's; the roster's own tests start every index).
TEST(CorePlayWarriorIndex, BodyBecomesTheWarriorOfTheIndex) {
  const BecomeCase cases[] = {
      {0, obj::MERCILESS},  {1, obj::MERCILESSALT},     {-3, obj::PLAYERDUMMY}, {46, obj::PLAYERDUMMY},
      {0.25, obj::PLAYERDUMMY}, {2, obj::PLAYERDUMMY}, {45, obj::PLAYERDUMMY},
  };
  for (const BecomeCase& c : cases) {
    test::PlayWorld t;
    World& w = t.play({test::placed("MAINFLOORSOLID", 0, 500, 20, 1), test::placed("PLAYERDUMMY", 100, 500)}, c.pone);
    EXPECT_EQ(t.warrior().type, c.becomes) << c.pone;
    if (c.becomes != obj::PLAYERDUMMY) {
      EXPECT_EQ(w.views[0].follow, c.becomes);
    }
    EXPECT_EQ(w.g.hurtme, 1);
    EXPECT_EQ(w.g.pone, c.pone) << "the index itself is kept";
  }
}

TEST(CorePlayWarriorIndex, AlternateCostumeStartsStandingWithItsOwnSprites) {
  test::PlayWorld t;
  World& w = t.play({test::placed("MAINFLOORSOLID", 0, 500, 20, 1), test::placed("PLAYERDUMMY", 100, 500)}, 1);
  w.g.still = 0;
  w.change(t.warrior(), obj::MERCILESSALT, true);
  EXPECT_EQ(w.g.still, 1);
  t.pad().right = true;
  w.step();
  EXPECT_EQ(w.assets.sprites[t.warrior().sprite].name, "mercilessRwalkalt");
}

}  // namespace
}  // namespace veldra
