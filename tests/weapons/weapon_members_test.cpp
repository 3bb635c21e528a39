// The kinds' members: the marks and the phoenix balls as standard weapons, a
// member's own handler, the large enemies under the kinds-first rule, the
// vase, and the start-up refusals.
#include <gtest/gtest.h>

#include <sstream>

#include "../enemies/kinds_fixture.hpp"
#include "../support/shipped_assets.hpp"
#include "enemies/objects.hpp"
#include "player/battle_rows.hpp"
#include "player/slash.hpp"
#include "roster/slash_rows.hpp"
#include "stage/objects.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {
namespace {

constexpr int kAviary = 149, kDruid = 234;
constexpr int kLarge328 = 328, kLarge329 = 329;
constexpr int kPickyWeapon = 31990;

void leaves_it_be(Ctx&) {}

struct MemberWorld : test::KindsWorld {
  MemberWorld() {
    type(kAviary, "AVIARY").sprite("enemy");
    type(kLarge328, "LARGE328").parent(obj::ENEMYDUMMYLG).sprite("enemy");
    type(kLarge329, "LARGE329").parent(obj::ENEMYDUMMYLG).sprite("enemy");
    type(kPickyWeapon, "PICKYWEAPON").parent(obj::WM).sprite("shot").collide(kAviary, leaves_it_be);
    for (const MarkRow& m : kMarkRows) define_mark(assets, m);
  }
  Instance& make(int type, double x, double y) { return *w().create(type, x, y); }
};

TEST(WeaponMembers, MarksAndBallsAreStandardWeaponsAndSlashFormsAreNot) {
  const Registry& types = test::shipped_assets().types;
  for (const MarkRow& m : kMarkRows) EXPECT_EQ(weapon_kind_of(types, m.number), obj::WM) << m.name;
  EXPECT_EQ(weapon_kind_of(types, kStallionMarkRow.number), obj::WMBLOODGORE) << "the battle's mark";
  EXPECT_EQ(weapon_kind_of(types, kBattleSwingRow.number), kNoType) << "the battle's swing";
  for (int ball : {obj::WEAPONphoenixballR, obj::WEAPONphoenixballL})
    EXPECT_EQ(weapon_kind_of(types, ball), obj::WM) << ball;
  for (const SlashRow& s : kSlashRows) EXPECT_EQ(weapon_kind_of(types, s.number), kNoType) << s.name;
  EXPECT_EQ(weapon_kind_of(types, obj::PLAYERDUMMY), kNoType);
}

// The battle's swing mark kills the kingdom's soldiers, as only the gore kind does.
TEST(WeaponMembers, TheBattlesSwingMarkKillsTheKingdomsSoldiers) {
  for (int soldier : {1788, 1789}) {
    MemberWorld t;
    t.sprite("mercstallionmarkR", 40, 52, 0, 46);
    t.type(soldier, "SOLDIER").sprite("enemy");
    define_mark(t.assets, kStallionMarkRow);
    World& w = t.play({});
    const int foe = t.make(soldier, 100, 80).id;
    const int mark = t.make(obj::MERCSTALLIONSLASHR, 100, 110).id;
    t.run(1);
    EXPECT_FALSE(w.find(foe)) << soldier;
    EXPECT_FALSE(w.find(mark)) << soldier;
    EXPECT_EQ(w.score, 100) << soldier;
  }
}

// A thrown phoenix ball of the game kills as the standard kind does; so does
// the kind itself placed in a scene, one unseen weapon of its small box.
TEST(WeaponMembers, APhoenixBallAndThePlacedKindKillAsTheStandardKind) {
  Assets& assets = test::shipped_assets();
  if (!assets.scenes.find("WEAPONBALLTEST")) {
    SceneDef s;
    s.name = "WEAPONBALLTEST";
    s.width = 640;
    s.height = 480;
    assets.scenes.add(std::move(s));
  }
  EXPECT_FALSE(assets.types[obj::WM].visible);
  for (int weapon_type : {obj::WEAPONphoenixballR, obj::WM}) {
    World w(assets, 1);
    ASSERT_TRUE(w.start_scene("WEAPONBALLTEST"));
    const int druid = w.create(kDruid, 200, 300)->id;
    const int weapon = w.create(weapon_type, 200, 280)->id;
    w.step();
    EXPECT_FALSE(w.find(druid)) << weapon_type;
    EXPECT_FALSE(w.find(weapon)) << weapon_type;
    EXPECT_EQ(w.score, 100) << weapon_type;
    EXPECT_EQ(w.count(stage::OUCHEE), 1) << weapon_type;
  }
}

// Two marks of two slashes on one enemy: the first made kills it, once.
TEST(WeaponMembers, TwoMarksOnOneEnemyScoreOnce) {
  MemberWorld t;
  World& w = t.play({});
  t.make(kAviary, 100, 100);
  const int first = t.make(obj::MERCMARKR, 90, 120).id;
  const int second = t.make(obj::ALTMERCMARKR, 95, 120).id;
  t.run(2);
  EXPECT_EQ(w.count(kAviary), 0);
  EXPECT_EQ(w.score, 100);
  EXPECT_FALSE(w.find(first));
  EXPECT_TRUE(w.find(second)) << "the second mark met nothing";
}

// A mark kills what walks into it until its first reaction.
TEST(WeaponMembers, AMarkKillsWhatComesToItLater) {
  MemberWorld t;
  World& w = t.play({});
  const int mark = t.make(obj::MERCMARKL, 100, 120).id;
  Instance& enemy = t.make(kAviary, 200, 100);
  enemy.set_hspeed(-10);
  t.run(20);
  EXPECT_EQ(w.count(kAviary), 0);
  EXPECT_FALSE(w.find(mark));
  EXPECT_EQ(w.score, 100);
}

TEST(WeaponMembers, AMembersOwnHandlerReplacesTheKinds) {
  MemberWorld t;
  World& w = t.play({});
  const int enemy = t.make(kAviary, 100, 100).id;
  const int weapon = t.make(kPickyWeapon, 100, 100).id;
  t.run(1);
  EXPECT_TRUE(w.find(enemy));
  EXPECT_TRUE(w.find(weapon));
  EXPECT_EQ(w.score, 0);
}

// The large enemies 328 and 329 also answer the standard kind as large
// enemies, spending the weapon at each touch that does not kill; the kind
// acts first, so they die at the first touch whichever was made first.
TEST(WeaponMembers, LargeEnemiesDieAtTheFirstStandardTouchInEitherOrder) {
  for (int large : {kLarge328, kLarge329})
    for (bool enemy_first : {true, false}) {
      MemberWorld t;
      World& w = t.play({});
      Instance* enemy = nullptr;
      Instance* weapon = nullptr;
      if (enemy_first) {
        enemy = &t.make(large, 100, 100);
        weapon = &t.make(test::KindsWorld::weapon(obj::WM), 104, 104);
      } else {
        weapon = &t.make(test::KindsWorld::weapon(obj::WM), 104, 104);
        enemy = &t.make(large, 100, 100);
      }
      const int enemy_id = enemy->id, weapon_id = weapon->id;
      t.run(1);
      EXPECT_FALSE(w.find(enemy_id)) << large << (enemy_first ? " enemy first" : " weapon first");
      EXPECT_FALSE(w.find(weapon_id)) << large;
      EXPECT_EQ(w.score, 100) << large;
      EXPECT_EQ(w.count(stage::OUCHEE), 1) << large;
      EXPECT_EQ(w.g.hurtbigenemy, 0) << large;
    }
}

// The vase answers some kinds in its own handler: broken by the standard
// kind, passed by the piercing kind.
TEST(WeaponMembers, TheVaseBreaksUnderTheStandardKindAndNotThePiercing) {
  for (int kind : {obj::WM, obj::WMNODISAPPEAR}) {
    MemberWorld t;
    World& w = t.play({});
    Instance& vase = t.make(stage::ANCIENTVASE, 100, 100);
    const int weapon = t.make(test::KindsWorld::weapon(kind), 100, 100).id;
    t.run(1);
    const bool breaks = kind == obj::WM;
    EXPECT_EQ(vase.type != stage::ANCIENTVASE, breaks) << kind;
    EXPECT_EQ(!w.find(weapon), breaks) << kind;
    EXPECT_EQ(w.score, 0) << kind;
  }
}

// --- start-up refusals on small registries ---

struct RefusalCase {
  const char* what;
  void (*define)(Registry&);
  std::vector<std::string> named;  // each stands in the message
};

void listed_under_listed(Registry& r) {
  r.define(149, "AVIARY");
  r.define(150, "YELLOWCOBRA").parent(149);
}
void kind_under_kind(Registry& r) {
  r.define(obj::WM, "WM");
  r.define(obj::WMNODISAPPEAR, "WMNODISAPPEAR").parent(obj::WM);
}
void member_under_the_player(Registry& r) {
  r.define(obj::WM, "WM");
  r.define(obj::PLAYERDUMMY, "PLAYERDUMMY").parent(obj::WM);
  r.define(1413, "SOMEWARRIOR").parent(obj::PLAYERDUMMY);
}
void sound(Registry& r) {
  r.define(obj::WM, "WM");
  r.define(obj::PLAYERDUMMY, "PLAYERDUMMY");
  r.define(149, "AVIARY");
  r.define(31991, "THROWN").parent(obj::WM);
}

TEST(WeaponKindRefusals, TheRegistryRefusesNamingTheTypes) {
  const RefusalCase cases[] = {
      {"a listed partner under another", listed_under_listed, {"YELLOWCOBRA (150)", "AVIARY (149)"}},
      {"a kind under a kind", kind_under_kind, {"WMNODISAPPEAR (812)", "WM (811)"}},
      {"a member under the player body", member_under_the_player, {"SOMEWARRIOR (1413)", "PLAYERDUMMY (1667)"}},
  };
  for (const RefusalCase& k : cases) {
    Registry r;
    k.define(r);
    r.add_check(check_weapon_kinds);
    try {
      r.finalize();
      ADD_FAILURE() << k.what << ": accepted";
    } catch (const RegistryError& e) {
      for (const std::string& n : k.named) EXPECT_NE(std::string(e.what()).find(n), std::string::npos) << k.what << "\n" << e.what();
    }
  }
  Registry fine;
  sound(fine);
  fine.add_check(check_weapon_kinds);
  EXPECT_NO_THROW(fine.finalize());
}

}  // namespace
}  // namespace veldra
