// The Blind Ice Man: his row on the pattern's table, his walk and facing,
// the nine drops of his sequence, his two floor rules, the turns of weapons
// and the body in hurting him, and the spare death controller.
#include <gtest/gtest.h>

#include <vector>

#include "boss_harness.hpp"
#include "bosses/blind_ice_man.hpp"
#include "bosses/boss_deaths.hpp"
#include "bosses/boss_rows.hpp"
#include "enemies/shot_objects.hpp"
#include "player/death.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kIceMan = boss::rows::kBlindIceMan;

class IceManRow : public ::testing::TestWithParam<PatternCase> {};
TEST_P(IceManRow, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }

// Weapons count while hitme is 0 (BLAHDEATH, alarm 0), the body while it is
// 1 (alarm 2); the killing weapon is used up.
INSTANTIATE_TEST_SUITE_P(IceMan, IceManRow, ::testing::Values(
    PatternCase{"counter 1, hitme 0, weapon", &kIceMan, 1, 0, Event::Weapon, 1, 811, 0, 1, 0, 1000, false, false, "BLAHDEATH"},
    PatternCase{"counter 1, hitme 1, weapon", &kIceMan, 1, 1, Event::Weapon, 1, 821, 1, 1, -1, 0, true, false, nullptr},
    PatternCase{"counter 0, hitme 1, weapon", &kIceMan, 0, 1, Event::Weapon, 1, 817, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter 0, hitme 0, weapon", &kIceMan, 0, 0, Event::Weapon, 1, 821, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter -1, hitme 0, weapon", &kIceMan, -1, 0, Event::Weapon, 1, 811, -1, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 1, hitme 1, stomp", &kIceMan, 1, 1, Event::Stomp, 1, 811, 0, 0, 2, 1000, false, false, "ZOMBIEONE"},
    PatternCase{"counter 1, hitme 0, stomp", &kIceMan, 1, 0, Event::Stomp, 1, 811, 1, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 0, hitme 0, stomp", &kIceMan, 0, 0, Event::Stomp, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter -1, hitme 1, stomp", &kIceMan, -1, 1, Event::Stomp, 1, 811, -2, 0, 2, 1000, false, false, "ZOMBIEONE"},
    PatternCase{"counter 1, hitme 1, side, direc 1", &kIceMan, 1, 1, Event::Side, 1, 811, 1, 0, 2, 0, false, false, "HEEAHH"},
    PatternCase{"counter 1, hitme 1, side, direc 0", &kIceMan, 1, 1, Event::Side, 0, 811, 1, 1, -1, 0, false, false, nullptr},
    PatternCase{"counter 1, hitme 0, side, direc -1", &kIceMan, 1, 0, Event::Side, -1, 811, 1, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 0, hitme 0, side, direc 0", &kIceMan, 0, 0, Event::Side, 0, 811, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter -1, hitme 1, side, direc -1", &kIceMan, -1, 1, Event::Side, -1, 811, -1, 0, 2, 0, false, false, "HEEAHH"}));

// The Ice Man's world: the pattern's partners, his sprites (origin at the
// middle, as shipped), his floors, the ice ball and the controller's partners.
struct IceManWorld {
  BossHarness h{boss::install_blind_ice_man, kIceMan};
  World* w = nullptr;

  IceManWorld() {
    for (const char* s : {"wiseicemanR", "wiseicemanL"}) h.tw.sprite(s, 64, 64, 32, 32);
    h.tw.sprite("harnessball", 16, 16, 8, 8);
    h.tw.type(obj::ICEBALLL, "ICEBALLL").sprite("harnessball");
    h.tw.type(obj::ICEMANFLOOR, "ICEMANFLOOR").sprite("harnessfloor").solid();
    h.tw.type(obj::LEDGEFLOOR, "LEDGEFLOOR").sprite("harnessfloor");
  }
  World& start() { return *(w = &h.start()); }
  std::vector<Instance*> balls() {
    std::vector<Instance*> out;
    w->for_each(obj::ICEBALLL, [&](Instance& b) { out.push_back(&b); });
    return out;
  }
};

TEST(BlindIceMan, CreatedWalkingRightAt6OpenToWeaponsWithItsDropsRunning) {
  IceManWorld iw;
  World& w = iw.start();
  Instance& b = *w.create(obj::BLINDICEMAN, 400, 300);
  EXPECT_EQ(b.hspeed(), boss::kIceManWalk);
  EXPECT_EQ(b.vspeed(), 0);
  EXPECT_EQ(b.gravity, 0);
  EXPECT_EQ(boss::hitme(b), 0);
  EXPECT_EQ(w.g.bumkill, 15);
  EXPECT_EQ(w.sprites()[b.sprite].name, "wiseicemanR");
  EXPECT_TRUE(b.timeline.running && b.timeline.loop);
  iw.h.run(1);
  ASSERT_EQ(iw.balls().size(), 1u) << "the first moment at once";
  EXPECT_EQ(iw.balls()[0]->vspeed(), boss::kBallDropSpeed);
}

// A lap of the sequence while he walks left: nine balls, each from the
// table's point of his position at its moment, the ahead ones to the right.
TEST(BlindIceMan, ALapDropsNineBallsTheAheadOnesToTheRightWhileHeWalksLeft) {
  IceManWorld iw;
  World& w = iw.start();
  Instance& b = *w.create(obj::BLINDICEMAN, 600, 200);
  b.set_motion(180, boss::kIceManWalk);
  std::vector<std::pair<double, double>> seen;
  for (int frame = 0; frame <= static_cast<int>(boss::kBallDrops.back().time); ++frame) {
    iw.h.run(1);
    for (Instance* ball : iw.balls())
      if (ball->var(var_key("seen")) == 0) {
        ball->set_var(var_key("seen"), 1);
        // He moved after the moment; the ball was made where he stood.
        seen.emplace_back(ball->xstart - (b.x - b.hspeed()), ball->ystart - b.y);
      }
    for (Instance* ball : iw.balls()) ball->set_motion(0, 0);  // kept in the scene to be counted once
  }
  ASSERT_EQ(seen.size(), boss::kBallDrops.size());
  int ahead = 0;
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, boss::kBallDrops[i].dx) << i;
    EXPECT_EQ(seen[i].second, boss::kBallDrops[i].dy) << i;
    ahead += seen[i].first == boss::kAheadX && seen[i].second == boss::kAheadY;
  }
  EXPECT_EQ(ahead, 4);
  EXPECT_EQ(w.sprites()[b.sprite].name, "wiseicemanL");
}

struct FacingCase {
  double direction, speed;
  const char* sprite;
};

// Exactly 0 shows the right sprite, exactly 180 the left; any other
// direction keeps the sprite he has.
TEST(BlindIceMan, FacesOnlyAtExactlyZeroOrOneEighty) {
  for (FacingCase k : {FacingCase{0, 6, "wiseicemanR"}, FacingCase{180, 6, "wiseicemanL"},
                       FacingCase{270, 3, "wiseicemanL"}, FacingCase{170, 6, "wiseicemanL"}}) {
    IceManWorld iw;
    World& w = iw.start();
    Instance& b = *w.create(obj::BLINDICEMAN, 400, 200);
    b.timeline.running = false;
    boss::show(w, b, "wiseicemanL");
    b.set_motion(k.direction, k.speed);
    iw.h.run(1);
    EXPECT_EQ(w.sprites()[b.sprite].name, k.sprite) << k.direction;
  }
}

struct LandingCase {
  const char* what;
  int floor;
  double top;     // the floor's y
  double start_y;  // his position (origin at the middle, 32 px above his feet)
  double vspeed;
  double y_after, vspeed_after;
};

// Given a downward speed: onto the ledge from above he stands with his
// position on its top; from inside it he passes on; on his ice floor he
// drops to contact. Still, neither floor changes anything.
TEST(BlindIceMan, HisTwoFloorRules) {
  const LandingCase cases[] = {
      {"ledge from above", obj::LEDGEFLOOR, 300, 298, 4, 300, 0},
      {"ledge, already below its top", obj::LEDGEFLOOR, 300, 302, 4, 306, 4},
      {"ledge, still", obj::LEDGEFLOOR, 300, 310, 0, 310, 0},
      {"ice floor from above", obj::ICEMANFLOOR, 300, 264, 8, 268, 0},
      {"ice floor, still on it", obj::ICEMANFLOOR, 300, 268, 0, 268, 0},
  };
  for (const LandingCase& k : cases) {
    SCOPED_TRACE(k.what);
    IceManWorld iw;
    World& w = iw.start();
    w.create(k.floor, 300, k.top);
    Instance& b = *w.create(obj::BLINDICEMAN, 400, k.start_y);
    b.timeline.running = false;
    b.set_motion(0, 0);
    b.set_vspeed(k.vspeed);
    iw.h.run(1);
    EXPECT_NEAR(b.y, k.y_after, 1e-6);
    EXPECT_EQ(b.vspeed(), k.vspeed_after);
  }
}

// A weapon hit opens him to the body for 12 steps: a stomp then counts and
// opens him to weapons again at once; 12 steps after the stomp, alarm 2
// closes him to weapons until the next stomp or side hurt.
TEST(BlindIceMan, AStompWithin12StepsOfAHitCountsAndAlarm2ThenClosesHimToWeapons) {
  IceManWorld iw;
  World& w = iw.start();
  Instance& b = iw.h.boss(kIceMan, 15, 0);
  b.timeline.running = false;
  iw.h.weapon(811, b);
  iw.h.run(1);
  ASSERT_EQ(w.g.bumkill, 14);
  ASSERT_EQ(boss::hitme(b), 1);
  iw.h.run(5);
  const int stomper = iw.h.stomper(b).id;
  iw.h.run(1);
  EXPECT_EQ(w.g.bumkill, 13) << "the stomp counts";
  EXPECT_EQ(w.find(stomper)->vspeed(), -6);
  EXPECT_EQ(boss::hitme(b), 0);
  w.destroy(*w.find(stomper));
  iw.h.run(6);  // alarm 0 of the hit fires: hitme stays 0
  EXPECT_EQ(boss::hitme(b), 0);
  iw.h.run(boss::kRestoreSteps - 6);  // alarm 2 of the stomp
  EXPECT_EQ(boss::hitme(b), 1);
  const int through = iw.h.weapon(812, b).id;
  iw.h.run(20);
  EXPECT_EQ(w.g.bumkill, 13) << "closed to weapons";
  EXPECT_NE(w.find(through), nullptr);
}

// --- the spare death controller ---

// The controller with the real death controller as its parent, the restart
// and a stand-in shake.
struct ControllerWorld {
  TestWorld tw;
  World* w = nullptr;
  ControllerWorld() {
    install_death_and_restart(tw.assets);
    boss::install_boss_deaths(tw.assets);
    boss::install_blind_ice_man_controller(tw.assets);
    tw.type(stage::CONTROLQUAKE, "CONTROLQUAKE");
    SceneDef map;
    map.name = boss::kWorldMapScene;
    tw.assets.scenes.add(std::move(map));
  }
  World& start() { return *(w = &tw.start(640, 480, 11)); }
};

TEST(BlindIceManController, EndsTheShakeAndGoesToTheMap400StepsLater) {
  ControllerWorld cw;
  World& w = cw.start();
  w.create(stage::CONTROLQUAKE, 0, 0);
  w.create(stage::CONTROLQUAKE, 0, 0);
  w.create(obj::BLINDICEMANDEADQUEU, 0, 0);
  EXPECT_EQ(w.count(stage::CONTROLQUAKE), 0);
  cw.tw.run(boss::kIceManControllerWait - 1);
  EXPECT_EQ(w.scene(), "TESTSCENE");
  cw.tw.run(1);
  EXPECT_EQ(w.scene(), boss::kWorldMapScene);
}

// As the death controller: a death in its wait costs the life but no
// restart of the won fight.
TEST(BlindIceManController, ADeathInTheWaitDoesNotRestartTheScene) {
  ControllerWorld cw;
  World& w = cw.start();
  w.create(obj::TIMETODIE, 0, 0);
  cw.tw.run(kRestartDelay - 5);
  w.create(obj::BLINDICEMANDEADQUEU, 0, 0);
  cw.tw.run(boss::kIceManControllerWait - 1);
  EXPECT_EQ(w.scene(), "TESTSCENE");
  cw.tw.run(1);
  EXPECT_EQ(w.scene(), boss::kWorldMapScene);
}

// Neither of his deaths creates it: both create the ordinary controller.
TEST(BlindIceManController, NoDeathOfHisCreatesIt) {
  for (Event e : {Event::Weapon, Event::Side}) {
    IceManWorld iw;
    World& w = iw.start();
    Instance& b = iw.h.boss(kIceMan, 0, 0);
    if (e == Event::Weapon) iw.h.weapon(811, b);
    else iw.h.sider(b);
    iw.h.run(1);
    EXPECT_EQ(w.count(obj::BLINDICEMAN), 0);
    EXPECT_EQ(w.count(obj::BLINDICEMANDEADQUEU), 0);
    EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 1);
    EXPECT_EQ(w.g.toemeraldone, 1);
  }
}

}  // namespace
}  // namespace veldra::test
