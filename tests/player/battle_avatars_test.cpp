// The battle avatars on small stages: the foot warrior's walking codes,
// jump, gravity and throw, the swing that makes the rider, the rider's ride,
// their pickups and landings, the trades of blows under the world's seeded
// roll, and leaving the scene.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/objects.hpp"
#include "play_fixture.hpp"
#include "player/battle_avatars.hpp"
#include "player/battle_rows.hpp"
#include "player/combo.hpp"
#include "stage/objects.hpp"

namespace veldra {
namespace {

using test::placed;

// A long swing: a roll of 1 in 4 comes up within it under any seed worth using.
constexpr int kSwingFrames = 16;

struct BattleWorld : test::PlayWorld {
  BattleWorld() {
    for (const char* s : {"mercbattleR", "mercbattleL", "mercbattlewalkR", "mercbattlewalkL", "mercbattlejumpR",
                          "mercbattlejumpL"})
      warrior_sprite(s);
    sprite("mercbattleswingR", 64, 64, 16, 64, kSwingFrames);
    sprite("mercstallionmarkR", 40, 52, 0, 46);
    sprite("throneroadfloor", 32, 16);
    sprite("coin", 16, 16);
    type(obj::KINGDOMFOE, "KINGDOMFOE").sprite("enemy");
    type(obj::GARKON, "GARKON").sprite("enemy");
    type(stage::BODYPIECEONE, "BODYPIECEONE").sprite("coin");
    install_battle_avatars(assets);
    SceneDef cut;
    cut.name = "DARKNESSCUTSCENE";
    assets.scenes.add(std::move(cut));
  }
  Instance& avatar() {
    for (int form : {obj::WARHAMMERMERC, obj::DARKTHRONEAUTOWALK, obj::CUTSCNMERCSLASH})
      if (Instance* a = w().first(form); a && a->type == form) return *a;
    ADD_FAILURE() << "no avatar";
    return *w().instances().front();
  }
  std::string picture() { return w().sprites()[avatar().sprite].name; }
};

// A floor 1280 px wide with its top at y 500: jump-through (MAINFLOOR or 41) or solid.
PlacedInstance floor_of(const char* kind, double x = 0, double width = 1280) {
  return placed(kind, x, 500, width / 32, 1);
}
PlacedInstance foot(double x, double y = 500) { return placed("WARHAMMERMERC", x, y); }
PlacedInstance rider(double x, double y = 500) { return placed("DARKTHRONEAUTOWALK", x, y); }

// ---- the foot warrior ----

struct WalkCode {
  const char* what;
  int joystick;  // direction code, or centred
  double hat;    // -1 centred
  double dx;     // one step's move
};

TEST(BattleAvatars, FootWarriorWalksOnlyByItsOwnCodes) {
  const WalkCode cases[] = {
      {"stick left", kJoyLeft, -1, -11.8},     {"stick up-left", kJoyUpLeft, -1, -11.8},
      {"stick down-left", kJoyDownLeft, -1, 0}, {"stick right", kJoyRight, -1, 11.8},
      {"stick up-right", kJoyUpRight, -1, 11.8}, {"stick down-right", kJoyDownRight, -1, 0},
      {"hat 270", kJoyCentre, 270, -11.8},     {"hat 315", kJoyCentre, 315, -11.8},
      {"hat 225", kJoyCentre, 225, 0},         {"hat 90", kJoyCentre, 90, 11.8},
      {"hat 45", kJoyCentre, 45, 11.8},        {"hat 135", kJoyCentre, 135, 0},
      {"hat and stick centred", kJoyCentre, -1, 0},
  };
  for (const WalkCode& c : cases) {
    BattleWorld t;
    World& w = t.play({floor_of("MAINFLOOR"), foot(600)});
    w.input.joy.exists = true;
    w.input.joy.direction = c.joystick;
    w.input.joy.pov = c.hat;
    w.step();
    EXPECT_NEAR(t.avatar().x, 600 + c.dx, 1e-9) << c.what;
  }
}

TEST(BattleAvatars, FootWarriorJumpsAtFourteenAndFallsAtPointSix) {
  BattleWorld t;
  World& w = t.play({floor_of("MAINFLOOR"), foot(600)});
  w.step();
  t.pad().right = true;
  t.pad().button[1] = true;
  w.step();
  Instance& a = t.avatar();
  EXPECT_NEAR(a.vspeed(), -14 + 0.6, 1e-9) << "the jump, then one step of gravity";
  EXPECT_DOUBLE_EQ(a.gravity, 0.6);
  EXPECT_EQ(t.picture(), "mercbattlejumpR");
}

TEST(BattleAvatars, FootWarriorThrowsFortyAboveEveryTwentySteps) {
  BattleWorld t;
  World& w = t.play({floor_of("MAINFLOOR"), foot(1200)});
  t.pad().left = true;
  w.step();
  t.pad().left = false;
  t.pad().button[2] = true;
  w.step();
  Instance* ball = w.first(obj::WEAPONphoenixballL);
  ASSERT_NE(ball, nullptr);
  EXPECT_NEAR(ball->x, t.avatar().x, 31) << "thrown from the avatar";
  EXPECT_DOUBLE_EQ(ball->y, 500 - 40) << "40 px above its feet";
  EXPECT_DOUBLE_EQ(ball->speed(), 30);
  EXPECT_DOUBLE_EQ(ball->direction(), 180);
  int thrown = 1;
  for (int i = 0; i < 20; ++i) {
    w.step();
    thrown += w.count(obj::WEAPONphoenixballL) > thrown ? 1 : 0;
  }
  EXPECT_EQ(thrown, 2) << "the second throw waits out the 20-step cooldown";
}

// The warrior's ride rules hold for the avatar: a moving floor carries it.
TEST(BattleAvatars, AMovingFloorCarriesTheFootWarrior) {
  BattleWorld t;
  World& w = t.play({placed("MOVINGFLOOR", 500, 500), foot(548)});
  w.first(obj::MOVINGFLOOR)->set_hspeed(3);
  for (int i = 0; i < 10; ++i) w.step();
  EXPECT_NEAR(t.avatar().x, 548 + 30, 1e-9);
  EXPECT_NEAR(t.avatar().y, 502, 1) << "held in the floor's top";
}

// Enemies look for the player body: there is none. A hurting kind, a spring
// and a climbing zone under the avatar do nothing to it.
TEST(BattleAvatars, FootWarriorIsNoPlayerBodyAndNeitherClimbsNorSprings) {
  BattleWorld t;
  World& w = t.play({floor_of("MAINFLOOR"), foot(600), placed("MEMBER358", 584, 468),
                     placed("SPRINGPAD", 584, 484), placed("CLIMBZONE", 584, 440)});
  t.pad().up = true;
  for (int i = 0; i < 10; ++i) w.step();
  EXPECT_EQ(w.first(obj::PLAYERDUMMY), nullptr);
  EXPECT_EQ(w.g.healthpone, 100);
  EXPECT_EQ(w.g.hanged, 0);
  EXPECT_DOUBLE_EQ(t.avatar().y, 500);
  EXPECT_EQ(w.views[0].follow, obj::WARHAMMERMERC);
}

struct Pickup {
  const char* kind;
  double coins, continues;
  long long score;
  const char* sound;  // nullptr: left lying
};

TEST(BattleAvatars, PickupsOfTheBattle) {
  const Pickup cases[] = {
      {"COINONE", 1, 0, 0, "CPUSELECTHIGH"},   {"COINTEN", 10, 0, 0, "CPUSELECTHIGH"},
      {"COINTWOHUNDRED", 200, 0, 0, "CPUSELECTHIGH"}, {"POINTSHUNDREDITEM", 0, 0, 100, "CPUSELECTDOWN"},
      {"POINTSTHOUSANDITEM", 0, 0, 1000, "CPUSELECTDOWN"}, {"CONTINUEITEM", 0, 1, 0, "DISAPPEARS"},
      {"POINTSFIVEHUNDREDITEM", 0, 0, 0, nullptr},           {"EXTRALIFEITEM", 0, 0, 0, nullptr},
      {"HEALTHFULL", 0, 0, 0, nullptr},
  };
  for (const Pickup& c : cases) {
    BattleWorld t;
    World& w = t.play({floor_of("MAINFLOOR"), foot(600), placed(c.kind, 592, 470)});
    const int type = w.types().number_of(c.kind);
    // COINONE may roll into a larger coin at its creation: take the coin as it stands.
    w.step();
    EXPECT_EQ(w.g.coins, c.coins) << c.kind;
    EXPECT_EQ(w.g.unocontinue, c.continues) << c.kind;
    EXPECT_EQ(w.score, c.score) << c.kind;
    EXPECT_EQ(w.exists(type), c.sound == nullptr) << c.kind;
    if (c.sound) {
      EXPECT_TRUE(t.heard(c.sound)) << c.kind;
    }
  }
}

TEST(BattleAvatars, SixHundredCoinsMakeAContinue) {
  BattleWorld t;
  World& w = t.play({floor_of("MAINFLOOR"), foot(600), placed("COINHUNDRED", 592, 470)});
  w.g.coins = 550;
  w.step();
  EXPECT_EQ(w.g.coins, 50);
  EXPECT_EQ(w.g.unocontinue, 1);
}

// Landing on either jump-through floor or the solid floor banks the pending combo.
TEST(BattleAvatars, LandingsBankTheCombo) {
  for (const char* kind : {"MAINFLOOR", "FLOOR41", "MAINFLOORSOLID"}) {
    BattleWorld t;
    World& w = t.play({floor_of(kind), foot(600, 480)});
    w.g.newcomboscore = 400;
    w.g.enemygothit = 2;
    for (int i = 0; i < 12; ++i) w.step();
    EXPECT_EQ(w.score, 400) << kind;
    EXPECT_EQ(w.g.enemygothit, 0) << kind;
    EXPECT_NEAR(t.avatar().y, 500, 0.7) << kind << ": it stands on the floor";
  }
}

// ---- the swing and the rider ----

void swing_and_finish(BattleWorld& t) {
  World& w = t.w();
  t.pad().left = true;
  w.step();
  t.pad().left = false;
  t.pad().button[3] = true;
  w.step();
  t.pad().button[3] = false;
}

TEST(BattleAvatars, TheSwingOnlyFacingLeftAndItMakesTheRider) {
  BattleWorld t;
  World& w = t.play({floor_of("MAINFLOOR", 0, 4000), foot(600)});
  t.pad().button[3] = true;
  w.step();
  EXPECT_EQ(t.avatar().type, obj::WARHAMMERMERC) << "no swing facing right";
  t.pad().button[3] = false;
  swing_and_finish(t);
  EXPECT_EQ(t.avatar().type, obj::CUTSCNMERCSLASH);
  EXPECT_EQ(w.views[0].follow, obj::CUTSCNMERCSLASH);
  EXPECT_EQ(w.count(obj::MERCSTALLIONSLASHR), 1);
  EXPECT_EQ(t.picture(), "mercbattleswingR");
  bool horse = false;
  for (int i = 0; i < kSwingFrames + 1 && t.avatar().type != obj::DARKTHRONEAUTOWALK; ++i) {
    w.step();
    horse = t.heard("HORSEWALK");
  }
  Instance& r = t.avatar();
  ASSERT_EQ(r.type, obj::DARKTHRONEAUTOWALK);
  EXPECT_TRUE(horse);
  EXPECT_EQ(w.views[0].follow, obj::DARKTHRONEAUTOWALK);
  EXPECT_DOUBLE_EQ(r.hspeed(), 11.8);
  EXPECT_EQ(w.g.okswing, 1);
  EXPECT_EQ(w.g.swing, 0);
  const double x = r.x;
  w.step();
  EXPECT_NEAR(t.avatar().x, x + 11.8, 1e-9) << "it rides on with no input";
  EXPECT_EQ(t.picture(), "mercbattlewalkR");
}

TEST(BattleAvatars, RiderThrowsRightSwingsEitherWayAndTheSwingStartsTheCooldown) {
  BattleWorld t;
  World& w = t.play({floor_of("MAINFLOOR", 0, 4000), rider(200)});
  w.g.direc = -1;
  t.pad().button[2] = true;
  w.step();
  EXPECT_EQ(w.count(obj::WEAPONphoenixballR), 1);
  EXPECT_EQ(w.count(obj::WEAPONphoenixballL), 0);
  t.pad().button[2] = false;
  for (int i = 0; i < 20; ++i) w.step();
  t.pad().button[3] = true;
  w.step();
  EXPECT_EQ(t.avatar().type, obj::CUTSCNMERCSLASH) << "a swing facing left";
  EXPECT_EQ(w.g.okshoot, 0);
  EXPECT_EQ(t.avatar().alarm[1], 20);
}

// ---- trades of blows ----

// The rider's gallop costs the engine 10 health at the first trade, and none
// again until alarm 3 clears `hit` 60 steps later; the seeded roll decides
// the step of each trade. Nothing reads the value: the rider rides on.
TEST(BattleAvatars, ATradeCostsTheRiderTenOncePerSixtySteps) {
  BattleWorld t;
  World& w = t.play({floor_of("MAINFLOOR", 0, 4000), rider(200)});
  static const int hit = var_key("hit");
  Instance& r = t.avatar();
  r.set_hspeed(0);
  for (int i = 0; i < 3; ++i) w.create(obj::KINGDOMFOE, 184, 468);
  std::vector<int> costs;  // the steps at which the health went down, 10 each time
  double health = w.health;
  for (int step = 0; step < 200; ++step) {
    w.step();
    if (w.health < health) {
      EXPECT_EQ(w.health, health - 10);
      costs.push_back(step);
    }
    health = w.health;
  }
  ASSERT_GE(costs.size(), 2u) << "the seeded roll trades blows again after the 60 steps";
  for (size_t i = 1; i < costs.size(); ++i) EXPECT_GE(costs[i] - costs[i - 1], 60);
  EXPECT_EQ(w.count(obj::KINGDOMFOE), 3) << "a gallop kills nothing";
  EXPECT_EQ(r.var(hit) == 1, r.alarm[3] > 0);
}

// The foot warrior's walking picture trades blows too, but its alarm 3 only
// clears the combo displays: after the first cost `hit` stays 1 and no walk
// costs again while it keeps this form.
TEST(BattleAvatars, AFootWarriorPaysOnceForGood) {
  BattleWorld t;
  World& w = t.play({floor_of("MAINFLOOR", 0, 4000), foot(600)});
  w.create(obj::KINGDOMFOE, 600, 468);
  for (int step = 0; step < 300; ++step) {
    t.pad().right = step % 2 == 0;  // back and forth over the soldier, always the walking picture
    t.pad().left = step % 2 == 1;
    w.step();
  }
  EXPECT_EQ(w.health, 90);
  EXPECT_EQ(t.avatar().var(var_key("hit")), 1);
}

TEST(BattleAvatars, ASwingKillsABattleEnemyAndThrowsABodyPiece) {
  for (const char* enemy : {"KINGDOMFOE", "GARKON"}) {
    BattleWorld t;
    World& w = t.play({floor_of("MAINFLOOR", 0, 4000), foot(600), placed(enemy, 560, 468)});
    swing_and_finish(t);
    const int type = w.types().number_of(enemy);
    ASSERT_EQ(t.avatar().type, obj::CUTSCNMERCSLASH);
    for (int i = 0; i < kSwingFrames - 2 && w.exists(type); ++i) w.step();
    ASSERT_FALSE(w.exists(type)) << enemy << ": the seeded roll came up during the swing";
    EXPECT_EQ(t.avatar().type, obj::CUTSCNMERCSLASH);
    Instance* piece = w.first(stage::BODYPIECEONE);
    ASSERT_NE(piece, nullptr) << enemy;
    EXPECT_DOUBLE_EQ(piece->speed(), 8);
    EXPECT_NEAR(piece->direction(), 30, 1e-9);
    EXPECT_EQ(t.avatar().var(var_key("hit")), 1);
    EXPECT_EQ(w.health, 100) << "the swing takes nothing";
  }
}

// ---- leaving the scene ----

struct Leaving {
  const char* what;
  double x, floor_width;
  int fallndie, screams;
  double health;
};

TEST(BattleAvatars, LeavingTheSceneGoesToTheCutscene) {
  const Leaving cases[] = {
      {"by the right", 1200, 1280, 0, 0, 100},
      {"below", 600, 320, 1, 1, 0},
  };
  for (const Leaving& c : cases) {
    BattleWorld t;
    World& w = t.play({floor_of("MAINFLOOR", 0, c.floor_width), rider(c.x)}, 0, 1280, 1000);
    bool stopped = false;
    int screams = 0;
    for (int i = 0; i < 200 && w.scene() != "DARKNESSCUTSCENE"; ++i) {
      w.step();
      for (const auto& r : w.sound.this_frame()) stopped = stopped || (r.op == SoundOp::Stop && r.name == "36");
      screams += t.heard("HEEAHH");  // the scream's cry: no enemy is near to trade blows
    }
    EXPECT_EQ(w.scene(), "DARKNESSCUTSCENE") << c.what;
    EXPECT_TRUE(stopped) << c.what << ": the battle's song stops";
    EXPECT_EQ(w.g.fallndie, c.fallndie) << c.what;
    EXPECT_EQ(screams, c.screams) << c.what;
    EXPECT_EQ(w.health, c.health) << c.what;
  }
}

}  // namespace
}  // namespace veldra
