// The Man of Blue Fire: its row in the pattern's table, the throw after the
// right-turn marker and the held facing sprite, its death by the gods flag
// and the blow, and the boomerang: caught from its 20th step, one hurt in
// 180 steps, the turn once per exit, its removal, the weapon kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boss_harness.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/man_of_blue_fire.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kManoBlue = boss::rows::kManOfBlueFire;

class ManOfBlueFireRow : public ::testing::TestWithParam<PatternCase> {};
TEST_P(ManOfBlueFireRow, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }

// ROBOBIG on a counted weapon hit, one alarm 2 for every restore, and the
// killing weapon flies on.
INSTANTIATE_TEST_SUITE_P(ManOfBlueFire, ManOfBlueFireRow, ::testing::Values(
    PatternCase{"counter 1, open, weapon", &kManoBlue, 1, 1, Event::Weapon, 1, 814, 0, 0, 2, 1000, false, false, "ROBOBIG"},
    PatternCase{"counter 1, closed, weapon", &kManoBlue, 1, 0, Event::Weapon, 1, 811, 1, 0, -1, 0, true, false, nullptr},
    PatternCase{"counter 0, closed, weapon", &kManoBlue, 0, 0, Event::Weapon, 1, 821, 0, -1, -1, 0, true, true, nullptr},
    PatternCase{"counter -1, weapon", &kManoBlue, -1, 1, Event::Weapon, 1, 811, -1, 1, -1, 0, false, false, nullptr},
    PatternCase{"counter 1, open, stomp", &kManoBlue, 1, 1, Event::Stomp, 1, 811, 0, 0, 2, 1000, false, false, "ZOMBIEONE"},
    PatternCase{"counter 1, closed, stomp", &kManoBlue, 1, 0, Event::Stomp, 1, 811, 1, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 0, stomp", &kManoBlue, 0, 1, Event::Stomp, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter -1, open, stomp", &kManoBlue, -1, 1, Event::Stomp, 1, 811, -2, 0, 2, 1000, false, false, "ZOMBIEONE"},
    PatternCase{"counter 1, open, side", &kManoBlue, 1, 1, Event::Side, -1, 811, 1, 0, 2, 0, false, false, "HEEAHH"},
    PatternCase{"counter 1, open, side, direc 0", &kManoBlue, 1, 1, Event::Side, 0, 811, 1, 1, -1, 0, false, false, nullptr},
    PatternCase{"counter 1, closed, side", &kManoBlue, 1, 0, Event::Side, 1, 811, 1, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 0, closed, side", &kManoBlue, 0, 0, Event::Side, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter -1, open, side", &kManoBlue, -1, 1, Event::Side, 1, 811, -1, 0, 2, 0, false, false, "HEEAHH"}));

// The fight as it installs itself, in the harness's world: the boss, its
// boomerangs, the markers, the hit tokens as stand-ins.
struct BlueFireWorld {
  BossHarness h{boss::install_man_of_blue_fire, kManoBlue};
  World* w = nullptr;

  BlueFireWorld() {
    for (const char* s : {"manoblueR", "manoblueL"}) h.tw.sprite(s, 64, 64);
    for (const char* s : {"boomerangR", "boomerangL"}) h.tw.sprite(s, 24, 24);
    h.tw.type(obj::HURTS, "HURTS");
    h.tw.type(obj::TIMETODIE, "TIMETODIE");
  }
  World& start() { return *(w = &h.start()); }
  Instance& boss(double counter = 10, int hitme = 1) { return h.boss(kManoBlue, counter, hitme); }
  Instance& boomerang(double x, double y, double speed = 0, double direction = 0) {
    return *w->create_moving(obj::BLUEFIREBALLL, x, y, speed, direction);
  }
  std::string sprite(const Instance& i) { return w->sprites()[i.sprite].name; }
};

// --- the throw ---

// Walking left onto the right-turn marker sends it right; the fan comes 10
// steps after the last step of contact (a new touch sets the wait anew), at
// the boss's place of that moment, and at the left-turn marker none comes.
TEST(ManOfBlueFireThrow, TheFanComesTenStepsAfterTheLastStepOnTheRightTurnMarker) {
  BlueFireWorld bw;
  World& w = bw.start();
  Instance& b = bw.boss();
  b.set_motion(180, 12);
  Instance& marker = *w.create(obj::TURNRIGHTMARK, b.x - 14, b.y);
  bw.h.run(1);  // the first touch
  EXPECT_EQ(b.hspeed(), 12);
  bw.h.run(4);
  marker.x = b.x + 20;  // touched again, five steps later
  bw.h.run(1);
  EXPECT_EQ(b.hspeed(), -12);
  w.destroy(marker);
  bw.h.run(9);
  EXPECT_EQ(w.count(obj::BLUEFIREBALLL), 0) << "nine steps after the last touch";
  bw.h.run(1);
  ASSERT_EQ(w.count(obj::BLUEFIREBALLL), 6);
  std::vector<double> directions;
  w.for_each(obj::BLUEFIREBALLL, [&](Instance& ball) {
    EXPECT_NEAR(ball.speed(), 12, 1e-9);
    // Thrown before the step's motion, from where the boss stood then.
    EXPECT_NEAR(ball.x - ball.hspeed(), b.x - b.hspeed(), 1e-9);
    EXPECT_NEAR(ball.y - ball.vspeed(), b.y, 1e-9);
    directions.push_back(std::round(ball.direction()));
  });
  EXPECT_EQ(directions, (std::vector<double>{300, 330, 0, 30, 60, 90}));
  EXPECT_EQ(w.g.manoblueattack, 1);

  w.create(obj::TURNLEFTMARK, b.x + 20, b.y);
  bw.h.run(1);
  EXPECT_EQ(b.hspeed(), 12) << "the left-turn marker reverses it";
  bw.h.run(30);
  EXPECT_EQ(w.count(obj::BLUEFIREBALLL), 6) << "and throws nothing";
}

// While a throw lasts (10 steps) the facing sprite stays; alarm 1 ends it.
// A throw cut short in the last fight does not hold the sprite in the next.
TEST(ManOfBlueFireThrow, TheThrowHoldsTheFacingSpriteForTenStepsAndEveryFightStartsWithItOver) {
  BlueFireWorld bw;
  World& w = bw.start();
  w.g.manoblueattack = 1;
  Instance& b = bw.boss();
  EXPECT_EQ(w.g.manoblueattack, 0) << "reset at the boss's creation";
  b.set_motion(180, 12);
  bw.h.run(1);
  EXPECT_EQ(bw.sprite(b), "manoblueL");
  b.alarm[boss::kThrowAlarm] = 1;
  b.set_motion(0, 12);
  bw.h.run(1);
  EXPECT_EQ(w.g.manoblueattack, 1);
  EXPECT_EQ(bw.sprite(b), "manoblueL") << "the throw holds the sprite";
  bw.h.run(9);
  EXPECT_EQ(bw.sprite(b), "manoblueL");
  bw.h.run(1);
  EXPECT_EQ(w.g.manoblueattack, 0);
  EXPECT_EQ(bw.sprite(b), "manoblueR");
}

// --- the death ---

struct DeathCase {
  const char* what;
  bool by_weapon;
  int gods;
  int controller;            // the controller created
  double togodsone;          // before the kill it is 1
  double todarkwaterstwo;    // before the kill it is 0
  double darkwaterstwo;
};

class ManOfBlueFireDeath : public ::testing::TestWithParam<DeathCase> {};

TEST_P(ManOfBlueFireDeath, TheGodsFlagAndTheBlowChooseTheRewardAndTheController) {
  const DeathCase& k = GetParam();
  BlueFireWorld bw;
  World& w = bw.start();
  Instance& b = bw.boss(0, 0);
  const int id = b.id;
  w.g.igotgods = k.gods;
  w.g.togodsone = 1;
  w.g.direc = 1;
  const int weapon = k.by_weapon ? bw.h.weapon(811, b).id : bw.h.sider(b).id;
  bw.h.run(1);
  EXPECT_EQ(w.find(id), nullptr);
  EXPECT_EQ(w.g.togodsone, k.togodsone);
  EXPECT_EQ(w.g.todarkwaterstwo, k.todarkwaterstwo);
  EXPECT_EQ(w.g.darkwaterstwo, k.darkwaterstwo);
  EXPECT_EQ(w.count(obj::MANBLUEFIREDEADQUEU), k.controller == obj::MANBLUEFIREDEADQUEU ? 1 : 0);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), k.controller == obj::BOSSDEADQUEU ? 1 : 0);
  EXPECT_EQ(w.count(stage::BODYXLPARTS), 1);
  EXPECT_EQ(w.count(obj::RANDOMGROWL), 1);
  EXPECT_NE(w.find(weapon), nullptr) << "the killing weapon flies on, the body is not hurt";
  EXPECT_EQ(w.count(obj::HURTBIG), 0);
  EXPECT_EQ(w.score, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManOfBlueFireDeath,
    ::testing::Values(DeathCase{"weapon, gods", true, 1, obj::MANBLUEFIREDEADQUEU, 1, 0, 0},
                      DeathCase{"weapon, no gods", true, 0, obj::MANBLUEFIREDEADQUEU, 0, 1, 1},
                      DeathCase{"body, gods", false, 1, obj::MANBLUEFIREDEADQUEU, 1, 0, 0},
                      DeathCase{"body, no gods", false, 0, obj::BOSSDEADQUEU, 0, 1, 1}));

// Its controller waits 400 steps, then goes to the story scene; a death of
// the warrior in the wait does not restart the fight.
TEST(ManOfBlueFireController, ItsControllerCallsOffTheRestartOfADeathInTheWait) {
  BlueFireWorld bw;
  World& w = bw.start();
  Instance& restart = *w.create(obj::TIMETODIE, 0, 0);
  restart.alarm[0] = 140;
  Instance& controller = *w.create(obj::MANBLUEFIREDEADQUEU, 0, 0);
  EXPECT_EQ(controller.alarm[0], boss::kManBlueDeathWait);
  EXPECT_EQ(restart.alarm[0], -1);
  Instance& later = *w.create(obj::TIMETODIE, 0, 0);
  later.alarm[0] = 140;
  bw.h.run(1);
  EXPECT_EQ(later.alarm[0], -1);
}

// --- the boomerang ---

// Created in the boss, it passes through it for 19 steps; from its 20th it
// is caught, wherever it is in its flight.
TEST(Boomerang, IsCaughtByTheBossFromItsTwentiethStep) {
  BlueFireWorld bw;
  World& w = bw.start();
  Instance& b = bw.boss();
  const int id = bw.boomerang(b.x + 20, b.y + 20).id;
  bw.h.run(19);
  ASSERT_NE(w.find(id), nullptr);
  bw.h.run(1);
  EXPECT_EQ(w.find(id), nullptr);
}

// One hurt, then none for 180 steps, whatever the player's own hurt gate
// holds; a body falling onto it from above is spared and the hurt stays.
TEST(Boomerang, HurtsOnceIn180StepsButNotABodyFallingOntoIt) {
  BlueFireWorld bw;
  World& w = bw.start();
  w.g.hurtme = 0;
  Instance& ball = bw.boomerang(400, 300);
  Instance& body = *w.create(obj::PLAYERDUMMY, 392, 280);  // its y 20 above the boomerang's
  body.set_vspeed(1);
  bw.h.run(3);
  EXPECT_EQ(w.count(obj::HURTS), 0) << "falling onto it";
  body.set_vspeed(0);
  body.y = 290;
  bw.h.run(1);
  EXPECT_EQ(w.count(obj::HURTS), 1) << "standing in it: the hurt was not spent";
  bw.h.run(boss::kHurtRest - 1);
  EXPECT_EQ(w.count(obj::HURTS), 1);
  bw.h.run(1);
  EXPECT_EQ(w.count(obj::HURTS), 2);
  (void)ball;
}

// Out by the east side: it turns 20 steps after it left, once however long
// it stays outside, comes back across the scene, and is gone when it leaves
// on the west side.
TEST(Boomerang, TurnsOncePerExitAndIsGoneWhenItLeavesAgain) {
  BlueFireWorld bw;
  World& w = bw.start();  // 1000 px wide
  Instance& ball = bw.boomerang(990, 300, 12, 0);
  const int id = ball.id;
  bw.h.run(20);
  EXPECT_EQ(ball.hspeed(), 12) << "the 20th step outside: not yet";
  bw.h.run(1);
  EXPECT_EQ(ball.hspeed(), -12);
  EXPECT_EQ(bw.sprite(ball), "boomerangL");
  bw.h.run(40);
  EXPECT_EQ(ball.hspeed(), -12) << "no second turn while it was outside";
  EXPECT_LT(ball.x, 1000);
  for (int i = 0; i < 200 && w.find(id); ++i) {
    EXPECT_GT(w.box_of(ball).right, -12) << i;
    w.step();
  }
  EXPECT_EQ(w.find(id), nullptr);
}

// Out by the top it never comes back: it is gone after 60 steps outside.
TEST(Boomerang, OneThatStaysOutsideLongerThanAReturnIsRemoved) {
  BlueFireWorld bw;
  World& w = bw.start();
  const int id = bw.boomerang(400, 0, 12, 60).id;
  int outside = 0;
  for (int i = 0; i < 400 && w.find(id); ++i) {
    w.step();
    if (Instance* b = w.find(id)) outside = w.box_of(*b).bottom <= 0 ? outside + 1 : 0;
  }
  EXPECT_EQ(w.find(id), nullptr);
  EXPECT_EQ(outside, boss::kGoneForGood);
}

// What each weapon kind does to it, in one step of the touch.
struct KindCase {
  int kind;
  const char* fate;  // "turns", "destroyed", "rises" or "flies on"
};

class BoomerangKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(BoomerangKinds, EachKindTurnsDestroysLiftsOrPassesIt) {
  const KindCase& k = GetParam();
  BlueFireWorld bw;
  World& w = bw.start();
  Instance& ball = bw.boomerang(400, 300, 12, 0);
  const int id = ball.id;
  const int weapon = w.create(k.kind, 416, 304)->id;
  bw.h.run(1);
  const std::string fate = k.fate;
  ASSERT_EQ(w.find(id) == nullptr, fate == "destroyed");
  EXPECT_NE(w.find(weapon), nullptr) << "the weapon flies on";
  if (fate == "destroyed") return;
  EXPECT_EQ(ball.hspeed(), fate == "turns" ? -12 : 12);
  EXPECT_EQ(ball.gravity, fate == "rises" ? boss::kBubbleLift : 0);
  if (fate == "rises") {
    EXPECT_EQ(ball.gravity_direction, 90);
  }
  if (fate != "turns") return;
  w.find(weapon)->x = ball.x - 4;
  bw.h.run(1);
  EXPECT_EQ(ball.hspeed(), 12) << "and again on every step of the contact";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoomerangKinds,
                         ::testing::Values(KindCase{811, "turns"}, KindCase{812, "flies on"}, KindCase{813, "destroyed"},
                                           KindCase{814, "destroyed"}, KindCase{815, "flies on"}, KindCase{816, "turns"},
                                           KindCase{817, "destroyed"}, KindCase{818, "flies on"},
                                           KindCase{819, "flies on"}, KindCase{820, "turns"}, KindCase{821, "rises"}));

}  // namespace
}  // namespace veldra::test
