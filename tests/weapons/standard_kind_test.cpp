// The standard kind on tiny scenes: one weapon laid on one partner for each
// of its programs, the shared reactions, and the order of two partners.
#include <gtest/gtest.h>

#include "partners_fixture.hpp"
#include "player/hits_objects.hpp"
#include "stage/objects.hpp"
#include "weapons/hit_list.hpp"

namespace veldra {
namespace {

// Stand-ins for the partners under their listed numbers: plain boxes, as the
// enemies have no death handling of their own.
constexpr int kAviary = 149, kPhantomHorse = 163, kParadiseBird = 202, kSpooky = 159, kUnlisted338 = 338;

using StandardWorld = test::PartnersWorld;

TEST(StandardKind, StandardKillLeavesBloodAndBodyPartsAtTheTarget) {
  StandardWorld t;
  World& w = t.start_empty();
  const int enemy = t.make(kAviary, 100, 100).id;
  const int weapon = t.weapon(110, 104).id;
  t.run(1);
  EXPECT_FALSE(w.find(enemy));
  EXPECT_FALSE(w.find(weapon));
  EXPECT_EQ(w.score, 100);
  EXPECT_EQ(t.count_near(stage::OUCHEE, 100, 100), 1) << "the stain at the target";
  EXPECT_EQ(t.count_near(stage::ENEMYBLOODSPLATTER, 100, 100), 1);
  EXPECT_EQ(t.count_near(stage::POINTSUP, 100, 100), 1);
  const struct {
    int piece;
    double direction;
  } pieces[] = {{stage::BODYPIECEONE, 45}, {stage::BODYPIECETWO, 145}, {stage::BODYPIECETHREE, 168}, {stage::BODYPIECEFOUR, 28}};
  for (const auto& p : pieces) {
    Instance* i = w.first(p.piece);
    ASSERT_NE(i, nullptr) << p.piece;
    EXPECT_NEAR(i->speed(), 16, 1e-9) << p.piece;
    EXPECT_NEAR(i->direction(), p.direction, 1e-9) << p.piece;
  }
}

TEST(StandardKind, KillWithoutRemainsLeavesNothing) {
  StandardWorld t;
  World& w = t.start_empty();
  const size_t before = w.instances().size();
  t.make(kPhantomHorse, 100, 100);
  t.weapon(100, 100);
  t.run(1);
  EXPECT_EQ(w.score, 100);
  EXPECT_EQ(w.instances().size(), before) << "weapon and enemy gone, nothing made";
  EXPECT_EQ(w.count(stage::OUCHEE) + w.count(stage::POINTSUP), 0);
}

// The coin appears where the weapon was, before the blood, for the coin
// carriers and for the two enemies that carry a coin under this kind alone.
TEST(StandardKind, CoinKillDropsOneCoinAtTheWeaponBeforeTheBlood) {
  for (int carrier : {kParadiseBird, kSpooky, 185}) {
    StandardWorld t;
    World& w = t.start_empty();
    t.make(carrier, 100, 100);
    t.weapon(112, 96);
    t.run(1);
    EXPECT_EQ(w.score, 100) << carrier;
    int coins = 0, coin_id = 0;
    for (int c = obj::COINONE; c <= obj::COINTWOHUNDRED; ++c)
      w.for_each(c, [&](Instance& i) {
        ++coins;
        coin_id = i.id;
        EXPECT_EQ(i.x, 112) << carrier;
        EXPECT_EQ(i.y, 96) << carrier;
      });
    EXPECT_EQ(coins, 1) << carrier;
    ASSERT_NE(w.first(stage::OUCHEE), nullptr) << carrier;
    EXPECT_LT(coin_id, w.first(stage::OUCHEE)->id) << carrier;
    EXPECT_EQ(t.count_near(stage::OUCHEE, 100, 100), 1) << carrier;
  }
}

// The barrel scores for itself; the enemy beside it dies by the explosion.
TEST(StandardKind, OilBarrelExplodesAtTheBarrelAndTheExplosionKillsBesideIt) {
  StandardWorld t;
  World& w = t.start_empty();
  t.make(stage::OILDEBARREL, 100, 100);
  const int beside = t.make(kAviary, 112, 100).id;
  t.weapon(86, 100);
  t.run(1);
  EXPECT_EQ(w.score, 100);
  EXPECT_EQ(w.count(stage::OILDEBARREL), 0);
  EXPECT_EQ(t.count_near(stage::EXPLODETOALL, 100, 100), 1);
  EXPECT_EQ(t.count_near(stage::POINTSUP, 100, 100), 1) << "body parts at the barrel";
  EXPECT_TRUE(w.find(beside)) << "the explosion acts from the next step";
  t.run(1);
  EXPECT_FALSE(w.find(beside));
  EXPECT_EQ(w.score, 200);
}

TEST(StandardKind, BreakableTargetBreaksWithAPurpleFlash) {
  StandardWorld t;
  World& w = t.start_empty();
  t.make(stage::STRAWTARGET, 100, 100);
  const int weapon = t.weapon(104, 100).id;
  t.run(1);
  EXPECT_EQ(w.count(stage::STRAWTARGET), 0);
  EXPECT_FALSE(w.find(weapon));
  EXPECT_EQ(t.count_near(stage::PURPLEEXPLODETOENEMY, 100, 100), 1);
  EXPECT_EQ(w.score, 100);
}

TEST(StandardKind, IceSpikeFallsAndTheWeaponFliesOn) {
  StandardWorld t;
  World& w = t.start_empty();
  Instance& spike = t.make(stage::ICESPIKE, 100, 100);
  const int weapon = t.weapon(100, 100).id;
  t.run(1);
  EXPECT_EQ(spike.type, stage::ICESPIKEFALL);
  EXPECT_TRUE(w.find(weapon));
  t.run(1);
  EXPECT_EQ(spike.type, stage::ICESPIKEFALL) << "a second touch does nothing";
  EXPECT_TRUE(w.find(weapon));
  EXPECT_EQ(w.score, 0);
}

// The props that spend the weapon: what each leaves, where, and the score.
struct PropCase {
  const char* what;
  int prop;
  int made_first, made_last;  // one instance of a type in this range is left
  bool at_weapon;             // there, else at the prop
  long long score;
};

TEST(StandardKind, PropsThatSpendTheWeaponLeaveTheirOneThing) {
  const PropCase cases[] = {
      {"TNT crate: its explosion at the weapon", stage::TNTBOMB, stage::EXPLODETOALL, stage::EXPLODETOALL, true, 0},
      {"chemical barrel: purple at the barrel", stage::CHEMDBARREL, stage::PURPLEEXPLODETOALL,
       stage::PURPLEEXPLODETOALL, false, 100},
      {"chemical barrel: body parts at the barrel", stage::CHEMDBARREL, stage::POINTSUP, stage::POINTSUP, false, 100},
      {"snow flier: one random item at the weapon", obj::SNOWFLY, obj::HEALTHFULL, obj::COINTWOHUNDRED, true, 0},
  };
  for (const PropCase& k : cases) {
    StandardWorld t;
    World& w = t.start_empty();
    t.make(k.prop, 100, 100);
    t.weapon(108, 96);
    t.run(1);
    EXPECT_EQ(w.count(k.prop), 0) << k.what;
    EXPECT_EQ(w.count(test::KindsWorld::weapon(obj::WM)), 0) << k.what;
    int made = 0;
    for (int type = k.made_first; type <= k.made_last; ++type)
      made += k.at_weapon ? t.count_near(type, 108, 96) : t.count_near(type, 100, 100);
    EXPECT_EQ(made, 1) << k.what;
    EXPECT_EQ(w.score, k.score) << k.what;
  }
}

// The shared reactions are every listing kind's: the piercing kinds too are
// spent on a chemical barrel, and the bubble kind passes a TNT crate.
TEST(StandardKind, SharedReactionsServeEveryKindThatListsThePartner) {
  for (int kind = kFirstWeaponKind; kind <= kLastWeaponKind; ++kind) {
    for (int prop : {stage::CHEMDBARREL, stage::TNTBOMB}) {
      StandardWorld t;
      World& w = t.start_empty();
      t.make(prop, 100, 100);
      const int weapon = t.weapon(100, 100, kind).id;
      t.run(1);
      const bool listed = hit_list_row(prop)->kinds & kind_bit(kind);
      EXPECT_EQ(!w.find(weapon), listed) << kind << " " << prop;
      EXPECT_EQ(w.count(prop) == 0, listed) << kind << " " << prop;
    }
  }
}

TEST(StandardKind, UnlistedPartnersAreUntouched) {
  for (int unlisted : {kUnlisted338, 339, 1788, 1789}) {
    StandardWorld t;
    World& w = t.start_empty();
    const int enemy = t.make(unlisted, 100, 100).id;
    const int weapon = t.weapon(100, 100).id;
    t.run(2);
    EXPECT_TRUE(w.find(enemy)) << unlisted;
    EXPECT_TRUE(w.find(weapon)) << unlisted;
    EXPECT_EQ(w.score, 0) << unlisted;
  }
}

// A weapon over two partners meets them in its table's order: the standard
// partners before those without remains, whichever was made first.
TEST(StandardKind, TwoPartnersAtOnceMeetTheTableInItsOrder) {
  StandardWorld t;
  World& w = t.start_empty();
  const int horse = t.make(kPhantomHorse, 100, 100).id;
  const int aviary = t.make(kAviary, 100, 100).id;
  t.weapon(100, 100);
  t.run(1);
  EXPECT_FALSE(w.find(aviary));
  EXPECT_TRUE(w.find(horse)) << "the weapon is spent";
  EXPECT_EQ(w.score, 100);
}

}  // namespace
}  // namespace veldra
