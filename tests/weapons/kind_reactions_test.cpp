// The kinds' own reactions on tiny scenes: one weapon laid on one
// representative partner of each program, and what is left after one step.
#include <gtest/gtest.h>

#include <vector>

#include "partners_fixture.hpp"
#include "player/objects.hpp"
#include "stage/objects.hpp"

namespace veldra {
namespace {

using test::PartnersWorld;

constexpr double kTargetX = 100, kTargetY = 100, kWeaponX = 108, kWeaponY = 96;

// One instance of a type in [first, last] is made at the weapon or the target.
struct Made {
  int first, last;
  bool at_weapon;
};
constexpr Made at_weapon(int type) { return {type, type, true}; }
constexpr Made at_target(int type) { return {type, type, false}; }
constexpr Made coin() { return {obj::COINONE, obj::COINTWOHUNDRED, true}; }

struct ReactionCase {
  const char* what;
  int kind, partner;
  std::vector<Made> made;
  long long score;
  bool weapon_after, target_after;
  const char* sound = nullptr;  // played once in the step, when given
};

int made_count(PartnersWorld& t, const Made& m) {
  int n = 0;
  for (int type = m.first; type <= m.last; ++type)
    n += m.at_weapon ? t.count_near(type, kWeaponX, kWeaponY) : t.count_near(type, kTargetX, kTargetY);
  return n;
}

void check(const ReactionCase& c) {
  PartnersWorld t;
  World& w = t.start_empty();
  const int target = t.make(c.partner, kTargetX, kTargetY).id;
  const int weapon = t.weapon(kWeaponX, kWeaponY, c.kind).id;
  t.run(1);
  for (const Made& m : c.made) EXPECT_EQ(made_count(t, m), 1) << c.what << ": type " << m.first;
  EXPECT_EQ(w.score, c.score) << c.what;
  EXPECT_EQ(w.find(weapon) != nullptr, c.weapon_after) << c.what;
  EXPECT_EQ(w.find(target) != nullptr, c.target_after) << c.what;
  int heard = 0;
  for (const SoundRequest& r : w.sound.this_frame()) heard += c.sound && r.name == c.sound;
  EXPECT_EQ(heard, c.sound ? 1 : 0) << c.what;
}

constexpr const char* kBang = "EXPLOSIVES";

TEST(KindReactions, EachProgramOnOneOfItsPartners) {
  using namespace obj;
  const ReactionCase cases[] = {
      {"piercing: blood, the weapon flies on", WMNODISAPPEAR, 149, {at_target(stage::ENEMYBLOODSPLATTER)}, 100, true,
       false},
      {"piercing: the target bleeds", WMNODISAPPEAR, stage::STRAWTARGET, {at_target(stage::ENEMYBLOODSPLATTER)}, 100,
       true, false},
      {"piercing: a coin at the weapon", WMNODISAPPEAR, 202, {coin(), at_target(stage::ENEMYBLOODSPLATTER)}, 100, true,
       false},
      {"piercing: no remains", WMNODISAPPEAR, 163, {}, 100, true, false},
      {"piercing: the oil barrel left to an explosion", WMNODISAPPEAR, stage::OILDEBARREL,
       {at_weapon(stage::EXPLODETOENEMY)}, 0, true, true},
      {"thunder: burnt remains", WMBLUETHUNDER, 149, {at_target(stage::BURNTPARTS)}, 100, false, false},
      {"thunder: the target burns", WMBLUETHUNDER, stage::STRAWTARGET, {at_target(stage::BURNTPARTS)}, 100, false,
       false},
      {"thunder: a coin at the weapon", WMBLUETHUNDER, 202, {coin(), at_target(stage::BURNTPARTS)}, 100, false, false},
      {"thunder: no remains", WMBLUETHUNDER, 268, {}, 100, false, false},
      {"thunder: large remains", WMBLUETHUNDER, 339, {at_target(stage::XLBURNTPARTS)}, 100, false, false},
      {"thunder: the oil barrel left to an explosion", WMBLUETHUNDER, stage::OILDEBARREL,
       {at_weapon(stage::EXPLODETOENEMY)}, 0, true, true},
      {"fire: burnt remains and a blast", WMFIRE, 149,
       {at_target(stage::BURNTPARTS), at_weapon(stage::EXPLODETOENEMY)}, 100, false, false, kBang},
      {"fire: the target burns", WMFIRE, stage::STRAWTARGET,
       {at_target(stage::BURNTPARTS), at_weapon(stage::EXPLODETOENEMY)}, 100, false, false, kBang},
      {"fire: a coin at the weapon", WMFIRE, 202,
       {coin(), at_target(stage::BURNTPARTS), at_weapon(stage::EXPLODETOENEMY)}, 100, false, false, kBang},
      {"fire: no remains", WMFIRE, 214, {at_weapon(stage::EXPLODETOENEMY)}, 100, false, false, kBang},
      {"fire: the oil barrel set off loudly", WMFIRE, stage::OILDEBARREL, {at_weapon(stage::EXPLODETOENEMY)}, 0, true,
       true, kBang},
      {"piercing fire: a blast, the weapon flies on", WMFIRENODELETE, 149, {at_weapon(stage::EXPLODETOENEMY)}, 100,
       true, false, kBang},
      {"piercing fire: the target blows up", WMFIRENODELETE, stage::STRAWTARGET, {at_weapon(stage::EXPLODETOENEMY)},
       100, true, false, kBang},
      {"piercing fire: a coin at the weapon", WMFIRENODELETE, 202, {coin(), at_weapon(stage::EXPLODETOENEMY)}, 100,
       true, false, kBang},
      {"piercing fire: a first contact only counts", WMFIRENODELETE, 226, {}, 0, true, true},
      {"piercing fire: the oil barrel set off loudly", WMFIRENODELETE, stage::OILDEBARREL,
       {at_weapon(stage::EXPLODETOENEMY)}, 0, true, true, kBang},
  };
  for (const ReactionCase& c : cases) check(c);
}

// Passing: a partner the kind does not list is left as it is, and so is the weapon.
TEST(KindReactions, UnlistedPartnersAreUntouched) {
  using namespace obj;
  const struct {
    int kind, partner;
  } cases[] = {{WMNODISAPPEAR, 159}, {WMNODISAPPEAR, 339}, {WMNODISAPPEAR, 1788},
                 {WMBLUETHUNDER, 266}, {WMBLUETHUNDER, 338}, {WMFIRE, 270},        {WMFIRE, 339},
                 {WMFIRENODELETE, 159}, {WMFIRENODELETE, 267}, {WMFIRENODELETE, 329}};
  for (const auto& c : cases) check({"unlisted", c.kind, c.partner, {}, 0, true, true});
}

// The coin appears at the weapon before anything else the reaction makes.
TEST(KindReactions, CoinCarriersDropOneCoinFirst) {
  for (int kind : {obj::WM, obj::WMNODISAPPEAR, obj::WMBLUETHUNDER, obj::WMFIRE, obj::WMFIRENODELETE}) {
    PartnersWorld t;
    World& w = t.start_empty();
    t.make(221, kTargetX, kTargetY);
    const int weapon = t.weapon(kWeaponX, kWeaponY, kind).id;
    t.run(1);
    int coins = 0, first_made = 0, first_id = 0;
    for (int type = obj::COINONE; type <= obj::COINTWOHUNDRED; ++type) coins += t.count_near(type, kWeaponX, kWeaponY);
    for (const Instance* i : w.instances())
      if (i->alive && i->id > weapon && (!first_id || i->id < first_id)) first_id = i->id, first_made = i->type;
    EXPECT_EQ(coins, 1) << kind;
    EXPECT_GE(first_made, obj::COINONE) << kind;
    EXPECT_LE(first_made, obj::COINTWOHUNDRED) << kind;
  }
}

// The kinds that leave the oil barrel to an explosion at the weapon: one
// explosion a step until one reaches the barrel, then the series ends; the
// weapon lives on and the barrel scores nothing.
TEST(KindReactions, TheOilBarrelSeriesEndsWhenAnExplosionReachesTheBarrel) {
  for (int kind : {obj::WMNODISAPPEAR, obj::WMBLUETHUNDER, obj::WMFIRENODELETE, obj::WMFIRE}) {
    PartnersWorld t;
    World& w = t.start_empty();
    t.make(stage::OILDEBARREL, kTargetX, kTargetY);
    const int weapon = t.weapon(kWeaponX, kWeaponY, kind).id;
    t.run(1);
    EXPECT_EQ(w.count(stage::EXPLODETOENEMY), 1) << kind;
    t.run(3);
    EXPECT_EQ(w.count(stage::OILDEBARREL), 0) << kind;
    const int made = w.count(stage::EXPLODETOENEMY);
    t.run(2);
    EXPECT_LE(w.count(stage::EXPLODETOENEMY), made) << "no more explosions " << kind;
    EXPECT_TRUE(w.find(weapon)) << kind;
    EXPECT_EQ(w.score, 0) << kind;
  }
}

// A thunder kill ends every lightning flash in the scene; the shared
// reactions leave them showing.
TEST(KindReactions, ThunderKillsEndTheFlashesTheSharedReactionsDoNot) {
  const struct {
    int partner;
    bool flash_after;
  } cases[] = {{149, false}, {163, false}, {218, false}, {202, false}, {stage::TNTBOMB, true}, {obj::SNOWFLY, true}};
  for (const auto& c : cases) {
    PartnersWorld t;
    World& w = t.start_empty();
    w.create(stage::THUNDERFLASH, 0, 0);
    w.create(stage::THUNDERFLASH, 0, 0);
    t.make(c.partner, kTargetX, kTargetY);
    t.weapon(kWeaponX, kWeaponY, obj::WMBLUETHUNDER);
    t.run(1);
    EXPECT_EQ(w.count(stage::THUNDERFLASH) == 2, c.flash_after) << c.partner;
    EXPECT_EQ(w.count(stage::THUNDERFLASH) == 0, !c.flash_after) << c.partner;
  }
}

}  // namespace
}  // namespace veldra
