// The phoenix thunders: their life, their kills by partner table and the
// large enemies' own count beside the thunder's.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "../support/shipped_assets.hpp"
#include "powers_fixture.hpp"
#include "stage/objects.hpp"

namespace veldra {
namespace {

using enum ThunderReaction;
constexpr int kFirst = obj::PHOENIXPOWERthunder, kSecond = obj::TWOPHOENIXPOWERthunder;
constexpr int kOneTouch = 149, kOneTouchToo = 150, kOneTouchThree = 151;
constexpr double kTx = 100, kTy = 100;  // the thunder; a partner at (110, 110) lies within it

// The remains end as soon as they have thrown their pieces; their points
// markers stay and tell them apart.
int marker_of(int remains) { return remains == stage::XLBURNTPARTS ? stage::THOUSPOINTS : stage::POINTSUP; }
int remains_left(World& w, int remains) { return w.count(marker_of(remains)); }

struct ThunderWorld : test::PowersWorld {
  using PowersWorld::PowersWorld;
  Instance& thunder(int which) { return make(which, kTx, kTy); }
  Instance& partner(int number) { return make(number, kTx + 10, kTy + 10); }
};

// Steps 1, 2, ... after the thunder's creation; `kills` are the steps in
// which a fresh one-touch partner is laid on it.
struct LifeCase {
  const char* what;
  int thunder;
  std::vector<int> kills;
  int gone_at;
};

TEST(PhoenixThunder, LifeRunsFromCreationOrFromTheLastKill) {
  const LifeCase cases[] = {
      {"no partner", kFirst, {}, 30},
      {"second thunder, no partner", kSecond, {}, 60},
      {"a kill at step 3", kFirst, {3}, 15},
      {"a kill at step 25", kFirst, {25}, 37},
      {"kills 11 steps apart", kFirst, {20, 31, 42}, 54},
      {"second thunder, a kill at step 50", kSecond, {50}, 62},
  };
  for (const LifeCase& c : cases) {
    ThunderWorld t;
    World& w = t.start_empty();
    const int id = t.thunder(c.thunder).id;
    int gone = 0;
    for (int step = 1; step <= 80 && !gone; ++step) {
      for (int k : c.kills)
        if (k == step) t.partner(kOneTouch);
      t.run(1);
      if (!w.find(id)) gone = step;
    }
    EXPECT_EQ(gone, c.gone_at) << c.what;
    EXPECT_EQ(w.score, 100 * static_cast<long long>(c.kills.size())) << c.what;
    EXPECT_EQ(remains_left(w, stage::BURNTPARTS), static_cast<int>(c.kills.size())) << c.what;
  }
}

TEST(PhoenixThunder, ThreeOneTouchPartnersInOneStep) {
  for (int which : {kFirst, kSecond}) {
    ThunderWorld t;
    World& w = t.start_empty();
    Instance& th = t.thunder(which);
    for (int n : {kOneTouch, kOneTouchToo, kOneTouchThree}) t.partner(n);
    w.create(stage::THUNDERFLASH, 0, 0);
    t.run(1);
    EXPECT_EQ(w.score, 300);
    EXPECT_EQ(remains_left(w, stage::BURNTPARTS), 3);
    EXPECT_EQ(th.alarm[0], kThunderLifeAfterKill);
    EXPECT_FALSE(w.exists(kOneTouch) || w.exists(kOneTouchToo) || w.exists(kOneTouchThree));
    EXPECT_FALSE(w.exists(stage::THUNDERFLASH));
    // Only the second thunder marks its kills with a firework.
    EXPECT_EQ(w.particles.bursts.size(), which == kSecond ? 3u : 0u);
  }
}

// Three-step partners, without the large kind: only the thunder counts.
struct ThreeStepCase {
  const char* what;
  int thunder;
  std::vector<int> partners;  // laid together at the start
  int dies_at;                // the step the first of them dies, 0 never
  int remains;                // what the kill leaves at the thunder
};

TEST(PhoenixThunder, ThreeStepPartnersCountTogether) {
  const ThreeStepCase cases[] = {
      {"one alone", kFirst, {330}, 3, stage::XLBURNTPARTS},
      {"327 leaves the small remains", kFirst, {327}, 3, stage::BURNTPARTS},
      {"the second thunder leaves the small remains", kSecond, {330}, 3, stage::BURNTPARTS},
      {"two together", kFirst, {330, 331}, 2, stage::XLBURNTPARTS},
      {"two together under the second", kSecond, {324, 329}, 2, stage::BURNTPARTS},
  };
  for (const ThreeStepCase& c : cases) {
    ThunderWorld t(false);
    World& w = t.start_empty();
    t.thunder(c.thunder);
    std::vector<int> ids;
    for (int n : c.partners) ids.push_back(t.partner(n).id);
    int dies = 0, died = 0;
    for (int step = 1; step <= 40; ++step) {
      t.run(1);
      int gone = 0;
      for (int id : ids) gone += w.find(id) == nullptr;
      if (gone && !dies) dies = step;
      died = gone;
    }
    EXPECT_EQ(dies, c.dies_at) << c.what;
    EXPECT_EQ(died, 1) << c.what << ": one dies, the others never";
    EXPECT_EQ(remains_left(w, c.remains), 1) << c.what;
    EXPECT_EQ(w.score, 100) << c.what;
  }
}

TEST(PhoenixThunder, Partner328DiesAtOneTouchUnderBoth) {
  for (int which : {kFirst, kSecond}) {
    ThunderWorld t;
    World& w = t.start_empty();
    t.thunder(which);
    t.partner(328);
    t.run(1);
    EXPECT_FALSE(w.exists(328));
    EXPECT_EQ(w.score, 100);
  }
}

// Plain partners: the large kind's own count would end the thunder here.
TEST(PhoenixThunder, SecondPassesOverTheFirstsOwnPartnersAndRemovesWalls) {
  ThunderWorld t(false);
  World& w = t.start_empty();
  Instance& th = t.thunder(kSecond);
  std::vector<int> own;
  for (const ThunderPartner& p : kThunderPartners)
    if (p.second == None && p.first != None) own.push_back(p.number);
  ASSERT_EQ(own.size(), 9u);
  for (int n : own) t.partner(n);
  const int wall = t.partner(stage::ENEMYWALL).id;
  t.run(1);
  EXPECT_FALSE(w.find(wall));
  t.run(4);
  for (int n : own) EXPECT_TRUE(w.exists(n)) << n;
  EXPECT_EQ(w.score, 0);
  EXPECT_EQ(th.alarm[0], kTwoThunderLife - 5);
  EXPECT_EQ(remains_left(w, stage::BURNTPARTS), 0);
}

TEST(PhoenixThunder, FirstPassesOverWalls) {
  ThunderWorld t;
  World& w = t.start_empty();
  t.thunder(kFirst);
  t.partner(stage::ENEMYWALL);
  t.run(3);
  EXPECT_TRUE(w.exists(stage::ENEMYWALL));
}

TEST(PhoenixThunder, BarrelIgnitionEveryStepWithoutScoreOrLife) {
  for (int which : {kFirst, kSecond}) {
    ThunderWorld t;
    World& w = t.start_empty();
    Instance& th = t.thunder(which);
    // Out of the explosions' reach, the barrel stays and the contact goes on.
    w.create(stage::OILDEBARREL, kTx + 40, kTy + 40);
    for (int step = 1; step <= 5; ++step) {
      t.run(1);
      EXPECT_EQ(w.count(stage::EXPLODETOENEMY), step);
    }
    EXPECT_TRUE(w.exists(stage::OILDEBARREL));
    EXPECT_EQ(w.score, 0);
    EXPECT_EQ(th.alarm[0], (which == kFirst ? kThunderLife : kTwoThunderLife) - 5);
  }
}

// The second thunder kills a one-touch partner at step 1 (four burnt pieces),
// then its three-step partner at step 3, which throws four more.
TEST(PhoenixThunder, EnlargedPiecesIncludeThoseOfEarlierKills) {
  struct Case {
    int three_step;
    double scale;
  };
  for (const Case c : {Case{330, 3}, Case{324, 1}}) {
    ThunderWorld t(false);
    World& w = t.start_empty();
    t.thunder(kSecond);
    t.partner(kOneTouch);
    t.partner(c.three_step);
    t.run(3);
    ASSERT_FALSE(w.exists(c.three_step));
    int pieces = 0;
    for (int piece : {stage::PARTBODYONE, stage::PARTBODYTWO, stage::PARTBODYTHREE, stage::PARTBODYFOUR})
      w.for_each(piece, [&](Instance& p) {
        ++pieces;
        EXPECT_EQ(p.image_xscale, c.scale) << c.three_step;
        EXPECT_EQ(p.image_yscale, c.scale) << c.three_step;
        EXPECT_EQ(p.image_angle, 0) << c.three_step;
      });
    EXPECT_EQ(pieces, 8) << c.three_step;
  }
}

TEST(PhoenixThunder, HandlerCountsOfBothTables) {
  std::map<ThunderReaction, int> first, second;
  for (const ThunderPartner& p : kThunderPartners) {
    if (p.first != None) ++first[p.first];
    if (p.second != None) ++second[p.second];
  }
  EXPECT_EQ(thunder_handler_count(kFirst), 94);
  EXPECT_EQ(thunder_handler_count(kSecond), 86);
  const std::map<ThunderReaction, int> want_first = {
      {Kill, 73}, {BareKill, 2}, {KillRemainsAtPartner, 1}, {ThreeStep, 16}, {ThreeStepSmallRemains, 1},
      {BarrelIgnition, 1}};
  const std::map<ThunderReaction, int> want_second = {
      {Kill, 70}, {BareKill, 1}, {ThreeStep, 4}, {ThreeStepEnlarged, 9}, {BarrelIgnition, 1}, {WallRemoval, 1}};
  EXPECT_EQ(first, want_first);
  EXPECT_EQ(second, want_second);
  // With every partner defined, each table is bound whole.
  ThunderWorld t;
  t.start_empty();
  EXPECT_EQ(t.assets.types[kFirst].collisions.size(), 94u);
  EXPECT_EQ(t.assets.types[kSecond].collisions.size(), 86u);
}

TEST(PhoenixThunder, PartnersNotDefinedWaitAndBindWhenTheyLand) {
  for (bool defined : {false, true}) {
    Assets a;
    install_phoenix_thunders(a);
    if (defined) a.types.define(kOneTouch, "AVIARY");
    a.types.finalize();
    int waiting = 0;
    for (const auto& u : a.types.unresolved()) waiting += u.type == kFirst && u.partner == kOneTouch;
    EXPECT_EQ(waiting, defined ? 0 : 1);
    EXPECT_EQ(a.types[kFirst].collisions.size(), defined ? 1u : 0u);
  }
}

TEST(PhoenixThunder, CreationSoundsLifeAndTheSecondsBlend) {
  struct Case {
    int thunder;
    int life, blend;
    double alpha;
  };
  for (const Case c : {Case{kFirst, 30, 0xFFFFFF, 1}, Case{kSecond, 60, bgr(255, 255, 128), 0.6}}) {
    ThunderWorld t;
    World& w = t.start_empty();
    w.sound.begin_frame();
    const Instance& th = t.thunder(c.thunder);
    EXPECT_EQ(t.sounds(), std::vector<std::string>{"EXPLOSIVES"});
    EXPECT_EQ(th.alarm[0], c.life);
    EXPECT_EQ(th.image_blend, c.blend);
    EXPECT_EQ(th.image_alpha, c.alpha);
    EXPECT_EQ(th.speed(), 0) << "a thunder stays where it is put";
  }
}

// Where each one-touch kill leaves its burnt remains, if any.
TEST(PhoenixThunder, RemainsAtTheThunderAtThePartnerOrNone) {
  struct Case {
    const char* what;
    int thunder, partner;
    bool remains, at_partner;
  };
  const Case cases[] = {
      {"thunder kill", kFirst, kOneTouch, true, false},
      {"the thief: at the partner", kFirst, 248, true, true},
      {"bare kill", kFirst, 163, false, false},
      {"bare kill, second thunder", kSecond, 163, false, false},
      {"the moon freak, bare", kFirst, 268, false, false},
      {"emerald warrior", kFirst, 240, true, false},
  };
  for (const Case& c : cases) {
    ThunderWorld t;
    World& w = t.start_empty();
    t.thunder(c.thunder);
    const Instance& p = t.partner(c.partner);
    const double px = p.x, py = p.y;
    t.run(1);
    EXPECT_FALSE(w.exists(c.partner)) << c.what;
    EXPECT_EQ(w.score, 100) << c.what;
    const Instance* marker = w.first(stage::POINTSUP);
    ASSERT_EQ(marker != nullptr, c.remains) << c.what;
    if (marker) {
      EXPECT_EQ(marker->x, c.at_partner ? px : kTx) << c.what;
      EXPECT_EQ(marker->y, c.at_partner ? py : kTy) << c.what;
    }
  }
}

// In the game itself the tables are whole: what is not bound yet waits.
TEST(PhoenixThunder, TheGamesTablesHoldEveryHandler) {
  const Registry& r = test::shipped_assets().types;
  for (auto [thunder, handlers] : {std::pair{kFirst, 94}, std::pair{kSecond, 86}}) {
    int waiting = 0;
    for (const auto& u : r.unresolved()) waiting += u.type == thunder;
    EXPECT_EQ(static_cast<int>(r[thunder].collisions.size()) + waiting, handlers) << r.name_of(thunder);
  }
}

// The second-series three-step partners of the large kind count twice: the
// thunder's own `hurt` and the large kind's `hurtbigenemy`. Whichever handler
// reaches 3 first acts: the large kind's destroys the thunder and leaves the
// enemy to die 12 steps later.
TEST(PhoenixThunder, LargeThreeStepPartnerRunsBothCounts) {
  EXPECT_EQ(series::kind_of(333), series::kLargeKind);
  struct Case {
    const char* what;
    bool enemy_first;
    int counted_before;
    int thunder_gone_at;  // the step
    int enemy_gone_at;
    int xl_remains;
  };
  const Case cases[] = {
      {"thunder first: its own third contact kills", false, 0, 15, 3, 1},
      {"enemy first: the large kind ends the thunder", true, 0, 3, 15, 0},
      {"one count already: the large kind ends it at step 2", false, 1, 2, 14, 0},
      {"one count already, enemy first", true, 1, 2, 14, 0},
  };
  for (const Case& c : cases) {
    ThunderWorld t;
    World& w = t.start_empty();
    int thunder = 0, enemy = 0;
    if (c.enemy_first) enemy = t.partner(333).id;
    thunder = t.thunder(kFirst).id;
    if (!c.enemy_first) enemy = t.partner(333).id;
    w.g.hurtbigenemy = c.counted_before;
    int thunder_gone = 0, enemy_gone = 0;
    for (int step = 1; step <= 30; ++step) {
      t.run(1);
      if (!thunder_gone && !w.find(thunder)) thunder_gone = step;
      if (!enemy_gone && !w.find(enemy)) enemy_gone = step;
    }
    EXPECT_EQ(thunder_gone, c.thunder_gone_at) << c.what;
    EXPECT_EQ(enemy_gone, c.enemy_gone_at) << c.what;
    EXPECT_EQ(remains_left(w, stage::XLBURNTPARTS), c.xl_remains) << c.what;
    EXPECT_EQ(w.score, 100) << c.what;
    EXPECT_EQ(w.g.hurtbigenemy, 0) << c.what;
  }
}

// Which three-step partners derive from the large kind, by the enemies' kind table.
TEST(PhoenixThunder, LargeKindThreeStepPartners) {
  std::vector<int> large, other;
  for (const ThunderPartner& p : kThunderPartners) {
    const bool three = p.first == ThreeStep || p.first == ThreeStepSmallRemains;
    if (!three || p.number < series::kFirst || p.number > series::kLast) continue;
    (series::kind_of(p.number) == series::kLargeKind ? large : other).push_back(p.number);
  }
  EXPECT_EQ(large, (std::vector<int>{323, 324, 327, 330, 331, 332, 333, 334, 336, 337, 340, 342, 343}));
  EXPECT_EQ(other, (std::vector<int>{329, 338, 339}));
}

}  // namespace
}  // namespace veldra
