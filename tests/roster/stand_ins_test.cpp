// Every warrior index from 0 to 45 is playable: the scene start makes its
// form, which walks, throws its own weapon, slashes into its own slash forms
// and comes back from a thaw as itself.
#include <gtest/gtest.h>

#include "roster_a_fixture.hpp"
#include "roster_b_fixture.hpp"
#include "player/warrior.hpp"
#include "player/warrior_index.hpp"
#include "roster/objects.hpp"
#include "roster/stand_in_rows.hpp"
#include "weapons/freezing.hpp"
#include "weapons/objects.hpp"

namespace veldra {
void install_roster(Assets& assets);
namespace {

using test::placed;

// Used twice: as the frame count of the slash sprites and as the number of steps the slash test
// runs before it expects the form back. The two must stay equal, or that test looks too early or
// too late.
constexpr int kSlashFrames = test::kRosterSlashFrames;

struct RosterWorld : test::RosterAWorld {
  RosterWorld() {
    test::add_roster_b_sprites(*this);
    for (const StandInRow& r : kStandInRows) {
      const StandInSprites& p = r.sprites;
      for (std::string_view n : {p.stand_r, p.stand_l, p.walk_r, p.walk_l, p.jump_r, p.jump_l, p.climb, p.throw_r,
                                 p.throw_l})
        warrior_sprite(std::string(n));
      // Slash sprites need a set number of frames, because the slash test measures the length of a
      // slash by them.
      for (std::string_view n : {r.slash_r_sprite, r.slash_l_sprite}) framed_warrior_sprite(std::string(n), kSlashFrames);
    }
  }
  // The floor and the placeholder share y 500, so the form that the scene start makes begins on
  // the ground.
  World& stand(double pone) {
    return play({placed("MAINFLOORSOLID", 0, 500, 60, 1), placed("PLAYERDUMMY", 300, 500)}, pone);
  }
};

// What is expected of one warrior index: the object number of its form, then its throw to the
// right and to the left. Directions are in degrees, 0 to the right and 180 to the left.
struct FormCase {
  int pone;
  int number;
  int thrown_r, thrown_l;
  double dir_r, dir_l;
  double speed;
  // Signed, and y grows downward: -20 with the origin at y 500 starts the weapon at y 480.
  double dy;  // the thrown weapon starts this far above the warrior's origin
};

// From index 2 to 44 the form numbers rise by 3, as 1425 + 3 * (index - 2): index 12 gives 1455.
// The two numbers after each are its slash forms. Indexes 0, 1 and 45 lie outside that run. A
// weapon listed in both columns differs between sides by direction alone, and index 12 throws 15
// degrees above the horizontal, so its left direction is 180 - 15 = 165.
const FormCase kForms[] = {
      {0, 1413, obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, 0, 180, 30, -20},
      {1, 1416, obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, 0, 180, 30, -20},
      {2, 1425, obj::WEAPONshockerR, obj::WEAPONshockerL, 0, 180, 30, -34},
      {3, 1428, obj::WEAPONshockerR, obj::WEAPONshockerL, 0, 180, 30, -34},
      {4, 1431, obj::WEAPONaxeR, obj::WEAPONaxeL, 0, 180, 30, -10},
      {5, 1434, obj::WEAPONaxeR, obj::WEAPONaxeL, 0, 180, 30, -10},
      {6, 1437, obj::WEAPONspitR, obj::WEAPONspitL, 0, 180, 40, -30},
      {7, 1440, obj::WEAPONspitR, obj::WEAPONspitL, 0, 180, 30, -30},
      {8, 1443, obj::WEAPONgrenaderR, obj::WEAPONgrenaderL, 0, 180, 30, -20},
      {9, 1446, obj::WEAPONgrenaderR, obj::WEAPONgrenaderL, 0, 180, 30, -20},
      {10, 1449, obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, 0, 180, 30, -20},
      {11, 1452, obj::WEAPONshockerR, obj::WEAPONshockerL, 0, 180, 30, -30},
      {12, 1455, obj::WEAPONeggsploderR, obj::WEAPONeggsploderL, 15, 165, 30, -20},
      {13, 1458, obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -26},
      {14, 1461, obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -20},
      {15, 1464, obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -20},
      {16, 1467, obj::WEAPONfireR, obj::WEAPONfireL, 0, 180, 30, -26},
      {17, 1470, obj::WEAPONfireR, obj::WEAPONfireL, 0, 180, 30, -20},
      {18, 1473, obj::WEAPONboneR, obj::WEAPONboneL, 0, 180, 30, -40},
      {19, 1476, obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -17},
      {20, 1479, obj::WEAPONhandR, obj::WEAPONhandL, 0, 180, 30, -20},
      {21, 1482, obj::WEAPONhandR, obj::WEAPONhandL, 0, 180, 30, -20},
      {22, 1485, obj::WEAPONlazerR, obj::WEAPONlazerL, 0, 180, 30, -37},
      {23, 1488, obj::WEAPONlazerR, obj::WEAPONlazerL, 0, 180, 30, -37},
      {24, 1491, obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -30},
      {25, 1494, obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -30},
      {26, 1497, obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -24},
      {27, 1500, obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -30},
      {28, 1503, obj::WEAPONpizzathrow, obj::WEAPONpizzathrow, 0, 180, 30, -30},
      {29, 1506, obj::WEAPONpizzathrow, obj::WEAPONpizzathrow, 0, 180, 30, -30},
      {30, 1509, obj::WEAPONphoenixstarbirdR, obj::WEAPONphoenixstarbirdL, 0, 180, 30, -30},
      {31, 1512, obj::WEAPONphoenixstarbirdR, obj::WEAPONphoenixstarbirdL, 0, 180, 30, -30},
      {32, 1515, obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -30},
      {33, 1518, obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -30},
      {34, 1521, obj::WEAPONhammerR, obj::WEAPONhammerL, 0, 180, 30, -30},
      {35, 1524, obj::WEAPONharpoonR, obj::WEAPONharpoonL, 0, 180, 30, -25},
      {36, 1527, obj::WEAPONharpoonR, obj::WEAPONharpoonL, 0, 180, 30, -24},
      {37, 1530, obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, 0, 180, 30, -30},
      {38, 1533, obj::WEAPONtelekinises, obj::WEAPONtelekinises, 0, 180, 30, -30},
      {39, 1536, obj::WEAPONtelekinises, obj::WEAPONtelekinises, 0, 180, 30, -30},
      {40, 1539, obj::WEAPONharpoonR, obj::WEAPONharpoonL, 0, 180, 30, -30},
      {41, 1542, obj::WEAPONharpoonR, obj::WEAPONharpoonL, 0, 180, 30, -30},
      {42, 1545, obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -25},
      {43, 1548, obj::WEAPONbullet, obj::WEAPONbullet, 0, 180, 30, -25},
      {44, 1551, obj::WEAPONskullfireR, obj::WEAPONskullfireL, 0, 180, 30, -25},
      {45, 1422, obj::WEAPONsfireR, obj::WEAPONsfireL, 0, 180, 30, -20},
};

TEST(RosterStandIns, EveryIndexStartsAsItsOwnFormAndWalks) {
  for (const FormCase& c : kForms) {
    RosterWorld t;
    World& w = t.stand(c.pone);
    ASSERT_EQ(t.warrior().type, c.number) << c.pone;
    // The reverse lookup must lead from the form's number back to the same index.
    EXPECT_EQ(warrior_index_of(c.number), c.pone);
    // The view follows an object number, so it has to be this form's own and not the
    // placeholder's.
    EXPECT_EQ(w.views[0].follow, c.number) << c.pone;
    const double x = t.warrior().x;
    t.pad().right = true;
    t.run(5);
    EXPECT_GT(t.warrior().x, x) << c.pone;
  }
}

// Each form's row carries its own weapons, directions, speed and throw point,
// and B throws: the throw is spent, and the weapon is out where its family
// keeps it alive past its first step.
TEST(RosterStandIns, EveryFormThrowsItsOwnWeaponBothWays) {
  for (const FormCase& c : kForms) {
    RosterWorld defined;  // the rows register as their types are defined
    const WarriorRow* row = warrior_row(c.number);
    ASSERT_NE(row, nullptr) << c.pone;
    EXPECT_EQ(row->thrown_r, c.thrown_r) << c.pone;
    EXPECT_EQ(row->thrown_l, c.thrown_l) << c.pone;
    EXPECT_EQ(row->throw_dir_r, c.dir_r) << c.pone;
    EXPECT_EQ(row->throw_dir_l, c.dir_l) << c.pone;
    EXPECT_EQ(row->throw_speed, c.speed) << c.pone;
    EXPECT_EQ(row->throw_dx, 0) << c.pone;
    EXPECT_EQ(row->throw_dy, c.dy) << c.pone;
    for (int side : {1, -1}) {
      // Each side gets a new world, because a throw leaves okshoot at 0 for its cooldown and a
      // second throw would not come out.
      RosterWorld t;
      World& w = t.stand(c.pone);
      // The facing has to be set by hand: a scene starts with direc 0, and facing 0 throws
      // nothing.
      w.g.direc = side;
      ASSERT_TRUE(w.types().has(side > 0 ? c.thrown_r : c.thrown_l)) << c.pone;
      t.pad().button[2] = true;
      w.step();
      // This holds even when the weapon is already gone, so it proves the throw for every form.
      EXPECT_EQ(w.g.okshoot, 0) << c.pone << " side " << side;
      // A weapon may end or turn into something else on the floor within its first step, so its
      // direction is checked only if it is still there.
      if (const Instance* thrown = t.first(side > 0 ? c.thrown_r : c.thrown_l); thrown && c.speed > 0) {
        EXPECT_DOUBLE_EQ(thrown->direction(), side > 0 ? c.dir_r : c.dir_l) << c.pone;
      }
    }
  }
}

TEST(RosterStandIns, EveryFormSlashesIntoItsOwnSlashFormsAndBack) {
  for (const FormCase& c : kForms)
    for (int side : {1, -1}) {
      RosterWorld t;
      World& w = t.stand(c.pone);
      w.g.direc = side;
      t.pad().button[3] = true;
      w.step();
      t.pad().button[3] = false;
      // The left slash form is numbered one after the right. Indexes 0 and 1 have named slash
      // forms; the others count from their own number, so index 12 (1455) slashes into 1456 on the
      // right and 1457 on the left.
      const int slash = c.pone < 2 ? (c.pone == 0 ? obj::MERCILESSSLASHR : obj::MERCILESSALTSLASHR) + (side < 0)
                                   : c.number + (side > 0 ? 1 : 2);
      // Fatal on purpose: a form that never slashed would still pass the check for its return
      // below.
      ASSERT_EQ(t.warrior().type, slash) << c.pone << " side " << side;
      t.run(kSlashFrames);
      EXPECT_EQ(t.warrior().type, c.number) << c.pone;
    }
}

TEST(RosterStandIns, TheThawReturnsEveryForm) {
  for (const FormCase& c : kForms) {
    RosterWorld t;
    World& w = t.stand(c.pone);
    // The change keeps the same instance and replaces its type, so this one reference follows the
    // warrior through the freeze and the thaw.
    Instance& s = t.warrior();
    w.change(s, obj::ICEDPONE, true);
    // Frozen and breaking out are two separate types, and the loop waits through both. The limit
    // of 300 steps keeps a thaw that never ends from hanging the test; the type check below then
    // fails.
    for (int steps = 0; (s.type == obj::ICEDPONE || s.type == obj::ICEBREAKER) && steps < 300; ++steps) w.step();
    EXPECT_EQ(s.type, c.number) << c.pone;
    EXPECT_EQ(w.g.hurtme, 1) << c.pone;
  }
}

}  // namespace
}  // namespace veldra
