// The player body's collision table as every warrior inherits it: stomps and
// side contacts with the enemy kinds, coins with their rollover, the first
// warrior's own one-coin pickup, and the unlock pickups.
#include <gtest/gtest.h>

#include "play_fixture.hpp"

namespace veldra {
namespace {

using test::placed;

PlacedInstance ground() { return placed("MAINFLOORSOLID", 0, 550, 20, 1); }

struct SideCase {
  const char* what;
  int kind;
  double direc;
  bool display_up;
  int token;  // the hurt token expected, -1 for none
};

// The warrior stands on the ground beside an enemy 32 px tall.
TEST(CorePlayBody, SideContactHurtsByKindFacingAndComboDisplay) {
  const SideCase cases[] = {
      {"hurting kind", 358, 1, false, obj::HURTS},
      {"hurting kind, never turned", 358, 0, false, -1},
      {"ghost", 359, -1, false, obj::HURTS},
      {"ghost, never turned", 359, 0, false, -1},
      {"ghost while a combo shows", 359, 1, true, -1},
      {"small enemy", 360, 1, false, -1},
      {"large enemy", 361, 1, false, obj::HURTBIG},
      {"large enemy while a combo shows", 361, 1, true, -1},
  };
  for (const SideCase& c : cases) {
    test::PlayWorld t;
    World& w = t.play({ground(), placed("PLAYERDUMMY", 100, 550)});
    w.create(test::kind_member(c.kind), 90, 518);
    w.g.direc = c.direc;
    if (c.display_up) w.create(obj::DRAWCOMBOSYSTEM, 0, 0);
    w.step();
    bool hurt = c.token >= 0;
    EXPECT_EQ(w.exists(obj::HURTS) || w.exists(obj::HURTBIG), hurt) << c.what;
    if (hurt) {
      EXPECT_TRUE(w.exists(c.token)) << c.what;
    }
    EXPECT_EQ(w.g.hurtme, hurt ? 0 : 1) << c.what;
    EXPECT_TRUE(w.exists(c.kind)) << c.what;  // side contact never kills
  }
}

struct StompCase {
  int kind;
  double hurtbig_before;
  bool removed;
  double chain_after;
};

// The warrior falls onto an enemy from above.
TEST(CorePlayBody, StompsBounceAndCountTheChain) {
  const StompCase cases[] = {
      {359, 0, true, 1}, {360, 0, true, 1}, {361, 0, false, 1}, {361, 2, true, 1}, {361, 5, true, 1},
  };
  for (const StompCase& c : cases) {
    test::PlayWorld t;
    World& w = t.play({placed("PLAYERDUMMY", 100, 300)}, 0, 2000, 2000);
    w.create(test::kind_member(c.kind), 84, 470);
    w.g.hurtbigenemy = c.hurtbig_before;
    Instance& s = t.warrior();
    s.y = 472;
    s.set_vspeed(4);
    w.step();
    EXPECT_EQ(s.vspeed(), -9) << c.kind;
    EXPECT_EQ(w.exists(c.kind), !c.removed) << c.kind << " " << c.hurtbig_before;
    EXPECT_EQ(w.g.enemygothit, c.chain_after) << c.kind;
    if (c.kind == 361 && c.removed) {
      EXPECT_EQ(w.g.hurtbigenemy, 0);
    }
    EXPECT_FALSE(w.exists(obj::HURTS));
  }
}

TEST(CorePlayBody, ThirdStompInAChainShowsACombo) {
  test::PlayWorld t;
  World& w = t.play({placed("PLAYERDUMMY", 100, 300)}, 0, 2000, 2000);
  w.g.enemygothit = 2;
  w.create(test::kind_member(359), 84, 470);
  t.warrior().y = 472;
  t.warrior().set_vspeed(4);
  w.step();
  EXPECT_EQ(w.g.enemygothit, 3);
  EXPECT_TRUE(w.exists(obj::DRAWCOMBOSYSTEM));
}

// The blocks are defined by their own subsystems; here they are plain
// 32 x 32 objects. The frost target is met through a plain member.
void define_block_kinds(test::PlayWorld& t) {
  t.type(body_partner::SHATTERBLOCK, "SHATTERBLOCK").sprite("enemy");
  t.type(body_partner::BUMPBLOCK, "BUMPBLOCK").sprite("enemy");
}

struct BlockCase {
  const char* what;
  int block;
  double y, vspeed;  // the warrior's, before the step
  double vspeed_after;
  bool removed;
};

// The warrior meets a block whose top is at y 470: falling onto it from
// above, or rising into it from below.
TEST(CorePlayBody, BlocksShatterUnderAStompAndBumpFromBelow) {
  const BlockCase cases[] = {
      {"shatter block stomped", body_partner::SHATTERBLOCK, 472, 4, -9, true},
      {"shatter block from below", body_partner::SHATTERBLOCK, 560, -6, -5.12, false},
      {"bump block from below", body_partner::BUMPBLOCK, 560, -6, 5.12, false},
      {"bump block stomped", body_partner::BUMPBLOCK, 472, 4, 4.88, false},
  };
  for (const BlockCase& c : cases) {
    test::PlayWorld t;
    define_block_kinds(t);
    World& w = t.play({placed("PLAYERDUMMY", 100, 300)}, 0, 2000, 2000);
    w.create(c.block, 84, 470);
    Instance& s = t.warrior();
    s.y = c.y;
    s.set_vspeed(c.vspeed);
    w.step();
    EXPECT_NEAR(s.vspeed(), c.vspeed_after, 1e-9) << c.what;
    EXPECT_EQ(w.exists(c.block), !c.removed) << c.what;
    EXPECT_EQ(t.heard("SHATTER"), c.removed) << c.what;
  }
}

struct FrostCase {
  const char* what;
  double frostkill_before;
  bool display_up;
  double hurtbig_after;
  int displays_after;
};

// Each stomp on the frost target counts the boss down; the one that reaches
// exactly -3 while no combo display shows adds a large-enemy hit and a display.
TEST(CorePlayBody, FrostTargetStompsCountTheBossDown) {
  const FrostCase cases[] = {
      {"first stomp", 0, false, 0, 0},
      {"down to -3", -2, false, 1, 1},
      {"down to -3 while a combo shows", -2, true, 0, 1},
      {"past -3", -3, false, 0, 0},
  };
  for (const FrostCase& c : cases) {
    test::PlayWorld t;
    define_block_kinds(t);
    World& w = t.play({placed("PLAYERDUMMY", 100, 300)}, 0, 2000, 2000);
    w.create(test::kind_member(body_partner::FROSTSTOMPTARGET), 84, 470);
    if (c.display_up) w.create(obj::DRAWCOMBOSYSTEM, 0, 0);
    w.g.frostkill = c.frostkill_before;
    Instance& s = t.warrior();
    s.y = 472;
    s.set_vspeed(4);
    w.step();
    EXPECT_EQ(w.g.frostkill, c.frostkill_before - 1) << c.what;
    EXPECT_EQ(s.vspeed(), -10) << c.what;
    EXPECT_TRUE(t.heard("SQUISH")) << c.what;
    EXPECT_EQ(w.g.hurtbigenemy, c.hurtbig_after) << c.what;
    EXPECT_EQ(w.count(obj::DRAWCOMBOSYSTEM), c.displays_after) << c.what;
    EXPECT_TRUE(w.exists(body_partner::FROSTSTOMPTARGET)) << c.what;
  }
}

struct ChainEndCase {
  const char* floor;
  bool banks;  // the pending bonus goes to the score; otherwise it is dropped
};

// A landing banks the stomp chain; the combo-break zone drops it unbanked.
TEST(CorePlayBody, LandingsBankTheChainAndTheBreakZoneDropsIt) {
  const ChainEndCase cases[] = {
      {"MAINFLOOR", true}, {"LEDGEFLOOR", true}, {"LEDGEFLOORTHREE", true},
      {"MAINFLOORSOLID", true}, {"COMBOBREAKZONE", false},
  };
  for (const ChainEndCase& c : cases) {
    test::PlayWorld t;
    World& w = t.play({placed(c.floor, 0, 500, 20, 1), placed("PLAYERDUMMY", 100, 490)});
    w.g.enemygothit = 3;
    w.g.newcomboscore = 600;
    Instance& s = t.warrior();
    for (int i = 0; i < 10 && w.g.enemygothit != 0; ++i) w.step();
    EXPECT_EQ(w.g.enemygothit, 0) << c.floor;
    EXPECT_EQ(w.g.newcomboscore, 0) << c.floor;
    EXPECT_EQ(w.score, c.banks ? 600 : 0) << c.floor;
    if (c.banks) {
      EXPECT_EQ(s.alarm[3], 140) << c.floor;
    }
  }
}

struct CoinCase {
  const char* type;
  double coins_before;
  double coins_after, continues_after;
};

TEST(CorePlayBody, CoinsRollOverIntoContinues) {
  const CoinCase cases[] = {
      {"COINTEN", 590, 0, 1},      {"COINTWOHUNDRED", 550, 150, 1}, {"COINFIFTY", 100, 150, 0},
      {"COINHUNDRED", 499, 599, 0}, {"COINONE", 599, 0, 1},          {"COINONE", 10, 11, 0},
  };
  for (const CoinCase& c : cases) {
    test::PlayWorld t;
    World& w = t.play({ground(), placed("PLAYERDUMMY", 100, 550)});
    Instance* coin = w.create(w.types().number_of(c.type), 95, 520);
    ASSERT_NE(coin, nullptr);
    if (coin->type != w.types().number_of(c.type)) continue;  // the one-coin's dice made it a bigger coin
    w.g.coins = c.coins_before;
    w.step();
    EXPECT_EQ(w.g.coins, c.coins_after) << c.type << " " << c.coins_before;
    EXPECT_EQ(w.g.unocontinue, c.continues_after) << c.type << " " << c.coins_before;
    EXPECT_FALSE(w.exists(w.types().number_of(c.type))) << c.type;
  }
}

struct UnlockCase {
  const char* type;
  double GameState::*flag;
  int alarm;  // the warrior alarm set, -1 none
};

TEST(CorePlayBody, UnlockPickupsSetTheirFlag) {
  const UnlockCase cases[] = {
      {"CRONINSHROUD", &GameState::alaareos, 0},    {"RAVENFELLITEM", &GameState::alaravenfell, 2},
      {"GETEMERALDKING", &GameState::alaemeraldking, 1}, {"UREKALTITEM", &GameState::alaurekalt, -1},
      {"STAFFOUREK", &GameState::alaurek, 0},       {"SENTRYSABRE", &GameState::alasentry, 0},
      {"CMOON", &GameState::igotgods, 0},
  };
  for (const UnlockCase& c : cases) {
    test::PlayWorld t;
    World& w = t.play({ground(), placed("PLAYERDUMMY", 100, 550)});
    Instance* item = w.create(w.types().number_of(c.type), 95, 520);
    ASSERT_NE(item, nullptr) << c.type;
    item->set_speed(0);
    w.step();
    EXPECT_EQ(w.g.*c.flag, 1) << c.type;
    EXPECT_FALSE(w.exists(w.types().number_of(c.type))) << c.type;
    EXPECT_TRUE(t.heard("PHOEX")) << c.type;
    if (c.alarm >= 0) {
      EXPECT_EQ(t.warrior().alarm[static_cast<size_t>(c.alarm)], 4) << c.type;
    }
  }
}

TEST(CorePlayBody, StaffSpotNeedsAThenXThenB) {
  test::PlayWorld t;
  World& w = t.play({ground(), placed("PLAYERDUMMY", 100, 550), placed("STAFFSPOT", 84, 500)});
  t.pad().button[2] = true;  // B alone does nothing
  w.step();
  EXPECT_FALSE(w.exists(body_partner::STAFFOUREK));
  t.pad().button[1] = true;
  t.pad().button[3] = true;  // A, X and B together: a staff at once
  w.step();
  EXPECT_EQ(w.g.igotdstaff, 2);
  EXPECT_EQ(w.count(body_partner::STAFFOUREK), 1);
  t.warrior().x = 100, t.warrior().y = 550;  // the jump would leave the spot
  w.step();  // B still held on the spot: no second staff while the first is about
  EXPECT_EQ(w.count(body_partner::STAFFOUREK), 1);
  w.destroy(*w.first(body_partner::STAFFOUREK));
  t.warrior().x = 100, t.warrior().y = 550;
  w.step();  // once it is gone, B drops the next
  EXPECT_EQ(w.count(body_partner::STAFFOUREK), 1);
}

// Player two's revive: 60 steps after it is placed, a placeholder body at
// player one's position while player two is down; then it is gone.
TEST(CorePlayBody, TwoPlayerReviveAfterSixtySteps) {
  for (double down : {0.0, 1.0}) {
    test::PlayWorld t;
    World& w = t.play({ground(), placed("PLAYERDUMMY", 100, 550), placed("TWOPLAYEREVIVE", 0, 0)});
    w.g.ptwodead = down;
    t.run(59);
    EXPECT_TRUE(w.exists(obj::TWOPLAYEREVIVE)) << down;
    w.step();
    EXPECT_FALSE(w.exists(obj::TWOPLAYEREVIVE)) << down;
    Instance* two = w.first(obj::PLAYERDUMMYTWO);
    ASSERT_EQ(two != nullptr, down == 1) << down;
    if (two) {
      EXPECT_EQ(two->x, t.warrior().x);
      EXPECT_EQ(two->y, t.warrior().y);
    }
  }
}

}  // namespace
}  // namespace veldra
