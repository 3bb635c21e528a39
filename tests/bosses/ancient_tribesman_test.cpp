// The Ancient Tribesman: his row on the pattern's table, his walk, the
// volley and its rolls, his floor rule, and the weapon death that leaves
// him inactive until everything is activated again.
#include <gtest/gtest.h>

#include <vector>

#include "boss_harness.hpp"
#include "bosses/ancient_tribesman.hpp"
#include "bosses/boss_rows.hpp"
#include "enemies/shot_objects.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kTribesman = boss::rows::kAncientTribesman;

class TribesmanRow : public ::testing::TestWithParam<PatternCase> {};
TEST_P(TribesmanRow, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }

// Weapons count while hitme is 0 (ZOMBIETWO, alarm 0); the body while it is
// 1, arming alarm 2 (his volley); a weapon death leaves him inactive; the
// bubble kind (821) never harms him.
INSTANTIATE_TEST_SUITE_P(Tribesman, TribesmanRow, ::testing::Values(
    PatternCase{"counter 1, hitme 0, weapon", &kTribesman, 1, 0, Event::Weapon, 1, 811, 0, 1, 0, 1000, false, false, "ZOMBIETWO"},
    PatternCase{"counter 1, hitme 1, weapon", &kTribesman, 1, 1, Event::Weapon, 1, 820, 1, 1, -1, 0, true, false, nullptr},
    PatternCase{"counter 0, hitme 1, weapon", &kTribesman, 0, 1, Event::Weapon, 1, 819, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter -1, hitme 0, weapon", &kTribesman, -1, 0, Event::Weapon, 1, 811, -1, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 1, hitme 0, bubble", &kTribesman, 1, 0, Event::Weapon, 1, 821, 1, 0, -1, 0, true, false, nullptr},
    PatternCase{"counter 0, hitme 0, bubble", &kTribesman, 0, 0, Event::Weapon, 1, 821, 0, 0, -1, 0, true, false, nullptr},
    PatternCase{"counter -1, hitme 0, bubble", &kTribesman, -1, 0, Event::Weapon, 1, 821, -1, 0, -1, 0, true, false, nullptr},
    PatternCase{"counter 1, hitme 1, stomp", &kTribesman, 1, 1, Event::Stomp, 1, 811, 0, 0, 2, 1000, false, false, "ZOMBIEONE"},
    PatternCase{"counter 1, hitme 0, stomp", &kTribesman, 1, 0, Event::Stomp, 1, 811, 1, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 0, hitme 0, stomp", &kTribesman, 0, 0, Event::Stomp, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter 1, hitme 1, side, direc -1", &kTribesman, 1, 1, Event::Side, -1, 811, 1, 0, 2, 0, false, false, "HEEAHH"},
    PatternCase{"counter 1, hitme 1, side, direc 0", &kTribesman, 1, 1, Event::Side, 0, 811, 1, 1, -1, 0, false, false, nullptr},
    PatternCase{"counter 1, hitme 0, side, direc 1", &kTribesman, 1, 0, Event::Side, 1, 811, 1, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 0, hitme 1, side, direc 1", &kTribesman, 0, 1, Event::Side, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter -1, hitme 1, side, direc 1", &kTribesman, -1, 1, Event::Side, 1, 811, -1, 0, 2, 0, false, false, "HEEAHH"}));

// His world: the pattern's partners, his sprites (origin at the top, as
// shipped), his floor and the thunder shot.
struct TribesmanWorld {
  BossHarness h{boss::install_ancient_tribesman, kTribesman};
  World* w = nullptr;

  TribesmanWorld() {
    for (const char* s : {"orospointR", "orospointL"}) h.tw.sprite(s, 64, 64);
    h.tw.sprite("harnessshot", 16, 16);
    h.tw.sprite("harnesssolid", 400, 32);
    h.tw.type(obj::ENEMYTHUNDER, "ENEMYTHUNDER").sprite("harnessshot");
    h.tw.type(obj::BEASTFLOOR, "BEASTFLOOR").sprite("harnesssolid").solid();
  }
  World& start(uint64_t seed = 3) { return *(w = &h.start(seed)); }
  // Standing still on his floor, the counter and hitme as given.
  Instance& tribesman(double counter = 15, int hitme = 0) { return h.boss(kTribesman, counter, hitme); }
  std::vector<double> shot_speeds() {
    std::vector<double> out;
    w->for_each(obj::ENEMYTHUNDER, [&](Instance& s) { out.push_back(s.hspeed()); });
    return out;
  }
  double empshot(const Instance& b) { return b.var(var_key("empshot")); }
};

TEST(AncientTribesman, CreatedWalkingRightAt10OpenToWeaponsWithNothingArmed) {
  TribesmanWorld tw;
  World& w = tw.start();
  Instance& b = *w.create(obj::ANCIENTEMPEROR, 400, 200);
  EXPECT_EQ(b.hspeed(), boss::kTribesmanFirstWalk);
  EXPECT_EQ(boss::hitme(b), 0);
  EXPECT_EQ(tw.empshot(b), 0);
  EXPECT_EQ(w.g.emperorbosskill, 15);
  EXPECT_EQ(w.sprites()[b.sprite].name, "orospointR");
  for (int n = 0; n < kAlarmCount; ++n) EXPECT_LE(b.alarm[static_cast<size_t>(n)], 0) << n;
  EXPECT_FALSE(b.timeline.running);
}

// The right marker sets 12 and arms the volley; the volley fires right from
// 80 px below him, 20 steps after the last step of the touch, even while he
// walks left; then 20 steps of pause.
TEST(AncientTribesman, TwentyStepsAfterTheLastStepOnTheRightMarkerOneVolleyFliesRight) {
  TribesmanWorld tw;
  World& w = tw.start();
  Instance& b = tw.tribesman();
  b.set_motion(180, 12);
  w.create(obj::TURNRIGHTMARK, b.x + 30, b.y);
  tw.h.run(3);  // three steps on the marker: each re-arms the volley
  EXPECT_EQ(b.hspeed(), 12);
  b.x += 300;  // off the marker and its floor, walking left again when the volley comes
  b.set_motion(180, 12);
  tw.h.run(boss::kVolleyDelay - 1);
  EXPECT_EQ(w.count(obj::ENEMYTHUNDER), 0);
  tw.h.run(1);
  ASSERT_GE(w.count(obj::ENEMYTHUNDER), 1);
  for (double speed : tw.shot_speeds()) EXPECT_GT(speed, 0);
  const Instance& shot = *w.first(obj::ENEMYTHUNDER);
  EXPECT_EQ(shot.ystart, b.yprevious + boss::kVolleyDrop);
  EXPECT_EQ(shot.xstart, b.xprevious) << "where he stood before this step's walk";
  EXPECT_EQ(tw.empshot(b), 1);
  EXPECT_EQ(b.alarm[boss::kVolleyPauseAlarm], boss::kVolleyPause);
  tw.h.run(boss::kVolleyPause);
  EXPECT_EQ(tw.empshot(b), 0);
}

// An alarm 2 during the pause is lost, not put off.
TEST(AncientTribesman, AVolleyDueWhileEmpshotIsOneIsLost) {
  TribesmanWorld tw;
  World& w = tw.start();
  Instance& b = tw.tribesman();
  b.set_var(var_key("empshot"), 1);
  b.alarm[boss::kVolleyPauseAlarm] = 5;
  b.alarm[boss::kVolleyAlarm] = 1;
  tw.h.run(40);
  EXPECT_EQ(w.count(obj::ENEMYTHUNDER), 0);
  EXPECT_EQ(tw.empshot(b), 0);
}

// A counted stomp arms the volley 12 steps on; a stomp soon after a turn
// leaves one volley, not two.
TEST(AncientTribesman, AStompSoonAfterATurnGivesOneVolley) {
  TribesmanWorld tw;
  World& w = tw.start();
  Instance& b = tw.tribesman(15, 1);
  b.alarm[boss::kVolleyAlarm] = boss::kVolleyDelay;  // as a turn to the right does
  tw.h.run(4);
  const int stomper = tw.h.stomper(b).id;
  tw.h.run(1);
  ASSERT_EQ(w.g.emperorbosskill, 14);
  w.destroy(*w.find(stomper));
  tw.h.run(boss::kRestoreSteps - 1);
  EXPECT_EQ(w.count(obj::ENEMYTHUNDER), 0);
  tw.h.run(1);
  const int shots = w.count(obj::ENEMYTHUNDER);
  EXPECT_GE(shots, 1);
  tw.h.run(40);
  EXPECT_EQ(w.count(obj::ENEMYTHUNDER), shots);
}

// With the player 100 px to his right he turns to look, whatever way he walks.
TEST(AncientTribesman, APlayerAheadTurnsHimToLook) {
  for (bool ahead : {true, false}) {
    TribesmanWorld tw;
    World& w = tw.start();
    Instance& b = tw.tribesman();
    boss::show(w, b, "orospointL");
    w.create(obj::PLAYERDUMMY, b.x + (ahead ? 120 : -200), b.y);
    b.alarm[boss::kVolleyAlarm] = 1;
    tw.h.run(1);
    EXPECT_EQ(w.sprites()[b.sprite].name, ahead ? "orospointR" : "orospointL");
  }
}

// Two rolls on the logic stream: three shots (12, 8, 16) one time in twenty,
// else two (12, 16) one time in ten, else one (12).
TEST(AncientTribesman, TheVolleysRollsAndSpeeds) {
  TribesmanWorld tw;
  World& w = tw.start(17);
  Instance& b = tw.tribesman();
  const int volleys = 4000;
  int counts[4] = {};
  for (int n = 0; n < volleys; ++n) {
    b.set_var(var_key("empshot"), 0);
    b.alarm[boss::kVolleyAlarm] = 1;
    tw.h.run(1);
    const std::vector<double> speeds = tw.shot_speeds();
    ASSERT_GE(speeds.size(), 1u);
    ASSERT_LE(speeds.size(), 3u);
    const boss::Volley& v = boss::kVolleys[3 - speeds.size()];
    for (size_t i = 0; i < speeds.size(); ++i) EXPECT_EQ(speeds[i], v.speeds[i]);
    ++counts[speeds.size()];
    w.for_each(obj::ENEMYTHUNDER, [&](Instance& s) { w.destroy(s); });
    tw.h.run(1);
  }
  EXPECT_NEAR(counts[3], volleys * 0.05, volleys * 0.015);
  EXPECT_NEAR(counts[2], volleys * 0.095, volleys * 0.02);
  EXPECT_NEAR(counts[1], volleys * 0.855, volleys * 0.025);
}

struct FloorCase {
  const char* what;
  double hspeed, vspeed;
  double gap;  // from his feet down to the floor's top
};

// His floor: along his motion to contact, at most 12 px, never into it, and
// no second walk on top of that move.
TEST(AncientTribesman, HisFloorStopsHimAlongHisMotionWithoutADoubledWalk) {
  const FloorCase cases[] = {
      {"falling straight", 0, 6, 3},
      {"walking while falling slowly", 10, 0.5, 0.3},
      {"walking while falling fast", 10, 9, 4},
      {"walking left while falling", -12, 6, 2},
  };
  for (const FloorCase& k : cases) {
    SCOPED_TRACE(k.what);
    TribesmanWorld tw;
    World& w = tw.start();
    const double top = 464;
    w.create(obj::BEASTFLOOR, 200, top);
    Instance& b = *w.create(obj::ANCIENTEMPEROR, 400, top - 64 - k.gap);
    b.set_hspeed(k.hspeed);
    b.set_vspeed(k.vspeed);
    const double x0 = b.x;
    tw.h.run(1);
    EXPECT_EQ(b.vspeed(), 0);
    EXPECT_LE(w.box_of(b).bottom, top + 1e-6) << "never into the floor";
    EXPECT_LE(std::abs(b.x - x0), boss::kBeastFloorReach + 1e-9) << "one move along the motion, no more";
    EXPECT_EQ(b.x > x0, k.hspeed > 0);
  }
}

// Walking into a wall of his floor he stops against it, not inside.
TEST(AncientTribesman, WalkingIntoHisFloorHeStopsAgainstIt) {
  TribesmanWorld tw;
  World& w = tw.start();
  w.create(obj::MAINFLOOR, 0, 464);
  w.create(obj::BEASTFLOOR, 470, 380);  // a wall 2 px ahead of his right side
  Instance& b = *w.create(obj::ANCIENTEMPEROR, 404, 400);
  b.set_motion(0, 12);
  tw.h.run(3);
  EXPECT_LE(w.box_of(b).right, 470 + 1e-6);
  EXPECT_GE(w.box_of(b).right, 470 - 1);
}

// A weapon death leaves him inactive; everything activated again (the pause
// menu closing), he walks on at counter 0 and his next touch kills him
// again: the flag again and a second controller.
TEST(AncientTribesman, AWeaponKillLeavesHimInactiveAndActivatingAllBringsASecondDeath) {
  TribesmanWorld tw;
  World& w = tw.start();
  Instance& b = tw.tribesman(0, 0);
  b.set_motion(0, 12);
  tw.h.weapon(811, b);
  tw.h.run(1);
  ASSERT_FALSE(b.active);
  EXPECT_EQ(w.g.tojungleone, 1);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 1);
  const double x = b.x;
  tw.h.run(10);
  EXPECT_EQ(b.x, x) << "no motion while inactive";
  w.g.tojungleone = 0;
  w.activate_all();
  tw.h.run(1);
  EXPECT_EQ(b.x, x + 12) << "his motion where it stood";
  EXPECT_EQ(w.g.emperorbosskill, 0);
  tw.h.stomper(b);
  tw.h.run(1);
  EXPECT_EQ(w.find(b.id), nullptr) << "the body's touch destroys him";
  EXPECT_EQ(w.g.tojungleone, 1);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 2);
  EXPECT_EQ(w.count(obj::HURTBIG), 0);
}

}  // namespace
}  // namespace veldra::test
