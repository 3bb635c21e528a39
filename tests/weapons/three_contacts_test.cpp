// The kinds that kill WOLFY and the large 338 only at the weapon's third
// counted contact: the count is the weapon's, raised once per partner per
// step, and a kill comes only when it is exactly 3.
#include <gtest/gtest.h>

#include "partners_fixture.hpp"
#include "stage/objects.hpp"
#include "weapons/objects.hpp"

namespace veldra {
namespace {

using test::PartnersWorld;

constexpr int kWolfy = 226, kLarge338 = 338, kAviary = 149;

struct GateCase {
  int kind, partner;
};
// Every kind and partner the rule holds for.
constexpr GateCase kGated[] = {
    {obj::WMFIRENODELETE, kWolfy},
    {obj::WMFIRENODELETE, kLarge338},
    {obj::WMDISAPPEAR, kLarge338},
};

TEST(ThreeContacts, ThreeStepsInARowKillInTheThird) {
  for (const GateCase& c : kGated) {
    PartnersWorld t;
    World& w = t.start_empty();
    const int target = t.make(c.partner, 100, 100).id;
    const int weapon = t.weapon(108, 104, c.kind).id;
    t.run(2);
    EXPECT_TRUE(w.find(target)) << c.kind << " " << c.partner;
    EXPECT_EQ(w.score, 0) << c.kind << " " << c.partner;
    t.run(1);
    EXPECT_FALSE(w.find(target)) << c.kind << " " << c.partner;
    EXPECT_EQ(w.score, 100) << c.kind << " " << c.partner;
    EXPECT_EQ(w.find(weapon) != nullptr, c.kind == obj::WMFIRENODELETE) << c.kind << " " << c.partner;
    // The vanishing kind throws pieces and blood here, and leaves no remains.
    const bool thrown = c.kind == obj::WMDISAPPEAR;
    EXPECT_EQ(w.count(stage::BODYPIECEONE) + w.count(stage::ENEMYBLOODSPLATTER), thrown ? 2 : 0) << c.kind;
    EXPECT_EQ(w.count(obj::DISAPPEARPROP), 0) << c.kind;
  }
}

// Two contacts on one target, then the next target dies at its first; the
// partners raise one count.
TEST(ThreeContacts, TheCountIsTheWeaponsAcrossTargets) {
  for (const GateCase& c : kGated) {
    PartnersWorld t;
    World& w = t.start_empty();
    const int first = t.make(c.kind == obj::WMFIRENODELETE ? kWolfy : c.partner, 100, 100).id;
    const int second = t.make(c.partner, 300, 100).id;
    Instance& weapon = t.weapon(108, 104, c.kind);
    t.run(2);
    weapon.x = 200;  // off both
    t.run(3);
    weapon.x = 308;
    t.run(1);
    EXPECT_TRUE(w.find(first)) << c.kind << " " << c.partner;
    EXPECT_FALSE(w.find(second)) << c.kind << " " << c.partner;
    EXPECT_EQ(w.score, 100) << c.kind << " " << c.partner;
  }
}

// Two partners under the weapon count twice a step: the third count falls on
// one of them in the second step and the other's count is past 3.
TEST(ThreeContacts, TwoPartnersAtOnceGiveOneKillAndNeverAnother) {
  for (const GateCase& c : kGated) {
    if (c.kind != obj::WMFIRENODELETE) continue;  // the others end at their kill
    PartnersWorld t;
    World& w = t.start_empty();
    t.make(kWolfy, 100, 100);
    t.make(c.partner, 104, 100);
    Instance& weapon = t.weapon(110, 104, c.kind);
    t.run(2);
    EXPECT_EQ(w.count(kWolfy) + w.count(kLarge338), 1) << c.partner;
    EXPECT_EQ(w.score, 100) << c.partner;
    // Past 3 the count never comes back: a fresh partner outlives the weapon.
    weapon.x = 408;
    const int fresh = t.make(c.partner, 400, 100).id;
    t.run(4);
    EXPECT_TRUE(w.find(fresh)) << c.partner;
  }
}

TEST(ThreeContacts, ANewWeaponStartsAtNought) {
  for (const GateCase& c : kGated) {
    PartnersWorld t;
    World& w = t.start_empty();
    t.make(c.partner, 100, 100);
    t.make(c.partner, 300, 100);
    t.weapon(108, 104, c.kind);
    t.run(3);
    ASSERT_EQ(w.score, 100) << c.kind << " " << c.partner;
    t.weapon(308, 104, c.kind);
    t.run(2);
    EXPECT_EQ(w.count(c.partner), 1) << c.kind << " " << c.partner;
    t.run(1);
    EXPECT_EQ(w.count(c.partner), 0) << c.kind << " " << c.partner;
    EXPECT_EQ(w.score, 200) << c.kind << " " << c.partner;
  }
}

// The explosion a kill sets off holds WOLFY in its own table: it dies at the
// explosion's first touch, whatever the weapon counted.
TEST(ThreeContacts, AnExplosionKillsWolfyWhateverTheCount) {
  PartnersWorld t;
  World& w = t.start_empty();
  t.make(kAviary, 100, 100);
  const int wolf = t.make(kWolfy, 110, 100).id;  // within the blast, off the weapon
  t.weapon(90, 104, obj::WMFIRENODELETE);
  t.run(1);
  EXPECT_EQ(w.score, 100);
  EXPECT_TRUE(w.find(wolf));
  t.run(1);
  EXPECT_FALSE(w.find(wolf));
  EXPECT_EQ(w.score, 200);
}

}  // namespace
}  // namespace veldra
