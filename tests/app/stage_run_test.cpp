// End to end: the real headless game on the first two Warhammer stages with
// recorded inputs. One input, stopped at several frames, shows each moment of
// a run: the checkpoint reached, a hit, a death by falling, and the restart at
// the checkpoint; another the walkers of the first stage met and stomped;
// others a slash and throws scoring on the stages' straw targets and druid.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

using test::count_of;
using test::Run;
using test::run_headless;

const nlohmann::json* warrior_of(const nlohmann::json& state) {
  for (const auto& i : state["instances"])
    if (i["type"] == "MERCILESS") return &i;
  return nullptr;
}

struct Moment {
  const char* what;
  int frames;
  int checkpoint, health, lives;
  double x_min, x_max;  // where the warrior stands (or last stood)
  int timers;           // death timers in the scene
};

// Frames of the run: the flag is touched near frame 780, the fence strikes
// by frame 830, the fall ends the life near frame 885 and the scene restarts
// 140 steps later.
constexpr Moment kCheckpointRun[] = {
    {"at the flag", 790, 1, 100, 5, 9300, 9500, 0},
    {"struck by the charged fence", 832, 1, 75, 5, 9690, 9712, 0},
    {"fallen into the pit", 900, 1, 0, 4, 9776, 9936, 1},
    {"restarted at the checkpoint", 1045, 1, 100, 4, 9419, 9421, 0},
};

TEST(StageRun, WarHammerTwoCheckpointHitDeathAndRestart) {
  for (const Moment& m : kCheckpointRun) {
    SCOPED_TRACE(m.what);
    nlohmann::json state = run_headless({"WARHAMMERTWO", "warhammertwo_checkpoint.txt", m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], "WARHAMMERTWO");
    const auto& g = state["globals"];
    EXPECT_EQ(g["checkpoint"], m.checkpoint);
    EXPECT_EQ(g["healthpone"], m.health);
    EXPECT_EQ(g["ponelives"], m.lives);
    EXPECT_EQ(count_of(state, "TIMETODIE"), m.timers);
    const nlohmann::json* warrior = warrior_of(state);
    ASSERT_NE(warrior, nullptr);
    EXPECT_GE(warrior->at("x").get<double>(), m.x_min);
    EXPECT_LE(warrior->at("x").get<double>(), m.x_max);
  }
}

TEST(StageRun, WarHammerTwoRestartStandsOnTheRoadWithTheSpentFlag) {
  nlohmann::json state = run_headless({"WARHAMMERTWO", "warhammertwo_checkpoint.txt", 1060});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  const nlohmann::json* warrior = warrior_of(state);
  ASSERT_NE(warrior, nullptr);
  EXPECT_NEAR(warrior->at("x").get<double>(), 9420, 1);
  EXPECT_NEAR(warrior->at("y").get<double>(), 860, 1) << "the warrior stands on the road at the checkpoint";
  EXPECT_EQ(count_of(state, "FLAGRED"), 0);
  EXPECT_EQ(count_of(state, "FLAGBLAC"), 1);
  EXPECT_EQ(count_of(state, "HUDVIEWER"), 1) << "the lives controller brought its display back";
}

// The same walk, over the block behind the fence and the last pit instead of
// into it, and on along the road to the exit against the far wall: the step
// that touches it opens the third stage and goes back to the world map.
TEST(StageRun, WarHammerTwoThroughToItsExitPastTheCheckpoint) {
  nlohmann::json state = run_headless({"WARHAMMERTWO", "warhammertwo_exit.txt", 905});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], "WARHAMMERTWO");
  const nlohmann::json* warrior = warrior_of(state);
  ASSERT_NE(warrior, nullptr);
  EXPECT_GT(warrior->at("x").get<double>(), 10480) << "a step short of the exit";
  const auto& g = state["globals"];
  EXPECT_EQ(g["checkpoint"], 1) << "the flag was passed";
  EXPECT_EQ(g["healthpone"], 75) << "one strike of the fence";
  EXPECT_EQ(g["towarhammerthree"], 0);

  nlohmann::json left = run_headless({"WARHAMMERTWO", "warhammertwo_exit.txt", 906});
  ASSERT_TRUE(left.is_object()) << "no state dump";
  EXPECT_EQ(left["scene"], "LANDSOFVELDRA");
  EXPECT_EQ(left["globals"]["towarhammerthree"], 1);
  for (const char* kept : {"ponelives", "coins", "healthpone", "pone"})
    EXPECT_EQ(left["globals"][kept], g[kept]) << kept;
}

TEST(StageRun, WarHammerOnePickupsAlongTheSteps) {
  nlohmann::json state = run_headless({"WARHAMMERONE", "warhammerone_pickups.txt", 100});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], "WARHAMMERONE");
  const auto& g = state["globals"];
  // Three single coins, then 10, 50, 100 and 200.
  EXPECT_EQ(g["coins"], 363);
  EXPECT_EQ(state["score"], 600) << "500 and 100 point items";
  EXPECT_EQ(g["unocontinue"], 1);
  EXPECT_EQ(g["ponelives"], 6);
  EXPECT_EQ(g["healthpone"], 100);
  EXPECT_EQ(g["checkpoint"], 0) << "the first stage has no checkpoint flag";
  EXPECT_EQ(count_of(state, "FLAGRED"), 0);
  EXPECT_EQ(count_of(state, "HUDVIEWER"), 1);
}

// The whole first stage as a player crosses it: platform, steps, pit, ledge,
// climbing zone, high floor, the ledge over the spring, the basin, the fire
// popper, the raft over the river and the hand before the last ledge.
TEST(StageRun, WarHammerOneThroughToTheFarEndTakingEverything) {
  nlohmann::json state = run_headless({"WARHAMMERONE", "warhammerone_through.txt", 600});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], "WARHAMMERONE");
  const nlohmann::json* warrior = warrior_of(state);
  ASSERT_NE(warrior, nullptr);
  EXPECT_GE(warrior->at("x").get<double>(), 3940) << "at the rampart that ends the old road";
  EXPECT_EQ(warrior->at("y").get<double>(), 608) << "standing on the ground";
  const auto& g = state["globals"];
  EXPECT_EQ(g["healthpone"], 100);
  EXPECT_EQ(g["ponelives"], 6) << "no life lost, the extra life taken";
  // Twenty-two single coins, then 10, 50, 100 and 200.
  EXPECT_EQ(g["coins"], 382);
  for (const char* pickup : {"COINONE", "COINTEN", "COINFIFTY", "COINHUNDRED", "COINTWOHUNDRED", "POINTSHUNDREDITEM",
                             "POINTSFIVEHUNDREDITEM", "POINTSTHOUSANDITEM", "CONTINUEITEM", "EXTRALIFEITEM",
                             "HEALTHFULL"})
    EXPECT_EQ(count_of(state, pickup), 0) << pickup << " left behind";
}

// The whole first stage, over the rampart and along the road under the
// shooters' fire, past the creeper and the bat, to the way on against the far
// wall: the step that touches it goes to the shaman's scene, which opens the
// second stage and goes back to the world map, with the lives, coins and
// score the stage was left with.
TEST(StageRun, WarHammerOneTheWholeStageToItsExit) {
  nlohmann::json state = run_headless({"WARHAMMERONE", "warhammerone_far_end.txt", 727});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], "WARHAMMERONE");
  const nlohmann::json* warrior = warrior_of(state);
  ASSERT_NE(warrior, nullptr) << "alive";
  EXPECT_GE(warrior->at("x").get<double>(), 5520) << "a step short of the exit";
  EXPECT_EQ(warrior->at("y").get<double>(), 608) << "standing on the ground";
  const auto& g = state["globals"];
  EXPECT_GT(g["healthpone"].get<int>(), 0);
  EXPECT_EQ(g["ponelives"], 6) << "no life lost";
  EXPECT_EQ(g["towarhammertwo"], 0);

  // The way on leads to the shaman's scene, which opens the second stage as
  // it begins and goes back to the world map when its panels are told.
  nlohmann::json left = run_headless({"WARHAMMERONE", "warhammerone_far_end.txt", 728});
  ASSERT_TRUE(left.is_object()) << "no state dump";
  EXPECT_EQ(left["scene"], "WARHAMMERCUTSCENE");
  EXPECT_EQ(left["globals"]["towarhammertwo"], 1);
  nlohmann::json told = run_headless({"WARHAMMERONE", "warhammerone_far_end.txt", 728 + 800});
  ASSERT_TRUE(told.is_object()) << "no state dump";
  EXPECT_EQ(told["scene"], "LANDSOFVELDRA");
  EXPECT_EQ(told["globals"]["towarhammertwo"], 1);
  for (const char* kept : {"ponelives", "coins", "healthpone", "checkpoint", "pone"})
    EXPECT_EQ(told["globals"][kept], g[kept]) << kept;
  EXPECT_EQ(told["score"], state["score"]);
}

struct RiddenSlash {
  const char* what;
  const char* input;
  int slashing;      // a frame while the slash lasts
  double ridden_y;   // the slash form's y, 2 px into the floor's top
  int after;         // a frame after the slash
  double warrior_y;  // where the warrior then stands
};

// A slash while riding: the slash form stays on the floor's top rather than
// sinking through into the pit or the river, and the warrior rides on.
TEST(StageRun, WarHammerOneASlashWhileRidingCostsNoLife) {
  const RiddenSlash cases[] = {
      {"the moving floor over the pit", "warhammerone_pit_platform_slash.txt", 200, 562, 230, 562},
      {"the raft over the red river, then the far bank", "warhammerone_raft_slash.txt", 428, 602, 470, 608},
  };
  for (const RiddenSlash& c : cases) {
    nlohmann::json during = run_headless({"WARHAMMERONE", c.input, c.slashing});
    ASSERT_TRUE(during.is_object()) << c.what << ": no state dump";
    const nlohmann::json* slash = nullptr;
    for (const auto& i : during["instances"])
      if (i["type"] == "MERCILESSSLASHR") slash = &i;
    ASSERT_NE(slash, nullptr) << c.what << ": slashing";
    EXPECT_EQ(slash->at("y").get<double>(), c.ridden_y) << c.what;

    nlohmann::json after = run_headless({"WARHAMMERONE", c.input, c.after});
    ASSERT_TRUE(after.is_object()) << c.what << ": no state dump";
    EXPECT_EQ(after["globals"]["ponelives"], 6) << c.what;  // 5 and the extra life on the way
    EXPECT_EQ(after["globals"]["healthpone"], 100) << c.what;
    const nlohmann::json* warrior = warrior_of(after);
    ASSERT_NE(warrior, nullptr) << c.what;
    EXPECT_EQ(warrior->at("y").get<double>(), c.warrior_y) << c.what;
  }
}

// The walkers of the first stage: the scorpion is stomped on the way up
// (frame 42), the ghost walks into the waiting warrior (frame 93), and the
// brute takes three stomps (frames 113, 133 and 151), all while the ghost's
// hit still flashes or the warrior is in the air above the brute.
struct WalkerMoment {
  const char* what;
  int frames;
  int health, hurtme;
  int scorpions, ghosts, brutes;
  int big_hits, chain;  // hurtbigenemy, enemygothit
  long long score;
};

constexpr WalkerMoment kWalkerRun[] = {
    {"the scorpion stomped", 45, 100, 1, 0, 1, 1, 0, 1, 0},
    {"hurt by the ghost from the side", 100, 90, 0, 0, 1, 1, 0, 0, 0},
    {"two stomps on the brute", 140, 90, 1, 0, 1, 1, 2, 2, 0},
    {"the third stomp kills it; the landing banks the chain", 200, 90, 1, 0, 1, 0, 0, 0, 600},
};

TEST(StageRun, WarHammerOneWalkersStompedAndHurtingFromTheSide) {
  for (const WalkerMoment& m : kWalkerRun) {
    SCOPED_TRACE(m.what);
    nlohmann::json state = run_headless({"WARHAMMERONE", "warhammerone_walkers.txt", m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    const auto& g = state["globals"];
    EXPECT_EQ(g["healthpone"], m.health);
    EXPECT_EQ(g["hurtme"], m.hurtme);
    EXPECT_EQ(count_of(state, "SCORPIONBUG"), m.scorpions);
    EXPECT_EQ(count_of(state, "SPOOKY"), m.ghosts);
    EXPECT_EQ(count_of(state, "FATGREENHELL"), m.brutes);
    EXPECT_EQ(g["hurtbigenemy"], m.big_hits);
    EXPECT_EQ(g["enemygothit"], m.chain);
    EXPECT_EQ(state["score"], m.score);
    EXPECT_EQ(count_of(state, "HURTBIG"), 0) << "the brute never hurt the warrior";
  }
}

// Past the rampart at the end of the first stage: the warrior waits on the
// road below it, where the wanderer's left band reaches; the wanderer, walking
// back toward the rampart, shoots level at chest height, and the shot costs 10.
struct ShooterMoment {
  const char* what;
  int frames;
  int health, hurts;
};

constexpr ShooterMoment kShooterRun[] = {
    {"on the road past the rampart", 660, 100, 0},
    {"hit by the wanderer's shot", 720, 90, 1},
};

TEST(StageRun, WarHammerOneAShootersShotCostsTen) {
  for (const ShooterMoment& m : kShooterRun) {
    SCOPED_TRACE(m.what);
    nlohmann::json state = run_headless({"WARHAMMERONE", "warhammerone_shooters.txt", m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    const auto& g = state["globals"];
    EXPECT_EQ(g["healthpone"], m.health);
    EXPECT_EQ(g["ponelives"], 6);
    EXPECT_EQ(count_of(state, "HURTS"), m.hurts);
    EXPECT_EQ(count_of(state, "WANDERER"), 1);
    const nlohmann::json* warrior = warrior_of(state);
    ASSERT_NE(warrior, nullptr);
    EXPECT_NEAR(warrior->at("x").get<double>(), 4060, 10) << "below the rampart, in the wanderer's band";
    EXPECT_EQ(warrior->at("y").get<double>(), 608);
  }
}

// The hunters' ledge of the second stage: the hunter's shot costs 10, and the
// hunter, one of the later lands' ground enemies, is stomped once.
struct HunterMoment {
  const char* what;
  int frames;
  int health, shots, hunters, chain;
};

constexpr HunterMoment kHunterRun[] = {
    {"the shot on its way", 742, 90, 1, 1, 0},
    {"the shot taken", 745, 80, 0, 1, 0},
    {"the hunter stomped", 800, 80, 0, 0, 1},
    {"landed on the ledge", 840, 80, 0, 0, 0},
};

TEST(StageRun, WarHammerTwoTheHuntersShotCostsTenAndTheHunterIsStomped) {
  for (const HunterMoment& m : kHunterRun) {
    SCOPED_TRACE(m.what);
    nlohmann::json state = run_headless({"WARHAMMERTWO", "warhammertwo_hunter.txt", m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    const auto& g = state["globals"];
    EXPECT_EQ(g["healthpone"], m.health);
    EXPECT_EQ(count_of(state, "SHOT1035"), m.shots);
    EXPECT_EQ(count_of(state, "HUNTER"), m.hunters);
    EXPECT_EQ(g["enemygothit"], m.chain);
    EXPECT_EQ(g["ponelives"], 5);
  }
}

// The first warrior's slash and throw break what the stages put in their
// way: a ball thrown on the first stage breaks the straw target (frame 10); on
// the second a slash breaks its target (frame 13), leaving the purple flash
// there, and a ball thrown later kills the dark druid with blood and body
// parts (by frame 55). Each hit scores 100 and spends the weapon.
struct WeaponMoment {
  const char* what;
  const char* scene;
  const char* input;
  int frames;
  long long score;
  int targets, flashes, druids, marks, balls, pieces;  // STRAWTARGET ... BODYPIECEONE
};

constexpr WeaponMoment kWeaponRun[] = {
    {"the ball on its way to the first target", "WARHAMMERONE", "warhammerone_target_throw.txt", 9, 0, 1, 0, 0, 0, 1, 0},
    {"the ball breaks the first target", "WARHAMMERONE", "warhammerone_target_throw.txt", 10, 100, 0, 1, 0, 0, 0, 0},
    {"walked up to the second target", "WARHAMMERTWO", "warhammertwo_gallery.txt", 12, 0, 1, 0, 1, 0, 0, 0},
    {"the slash breaks it", "WARHAMMERTWO", "warhammertwo_gallery.txt", 13, 100, 0, 1, 1, 0, 0, 0},
    {"the ball on its way to the druid", "WARHAMMERTWO", "warhammertwo_gallery.txt", 41, 100, 0, 0, 1, 0, 1, 0},
    {"the ball kills the druid", "WARHAMMERTWO", "warhammertwo_gallery.txt", 55, 200, 0, 0, 0, 0, 0, 1},
};

TEST(StageRun, TheFirstWarriorsSlashAndThrowScoreOnTheStages) {
  for (const WeaponMoment& m : kWeaponRun) {
    SCOPED_TRACE(m.what);
    nlohmann::json state = run_headless({m.scene, m.input, m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["score"], m.score);
    EXPECT_EQ(count_of(state, "STRAWTARGET"), m.targets);
    EXPECT_EQ(count_of(state, "PURPLEEXPLODETOENEMY"), m.flashes);
    EXPECT_EQ(count_of(state, "DARKDRUIDOBJ"), m.druids);
    EXPECT_EQ(count_of(state, "MERCMARKR"), m.marks);
    EXPECT_EQ(count_of(state, "WEAPONphoenixballR"), m.balls);
    EXPECT_EQ(count_of(state, "BODYPIECEONE"), m.pieces);
    EXPECT_EQ(state["globals"]["healthpone"], 100);
  }
}

const nlohmann::json* avatar_of(const nlohmann::json& state) {
  for (const auto& i : state["instances"])
    if (i["type"] == "WARHAMMERMERC" || i["type"] == "DARKTHRONEAUTOWALK" || i["type"] == "CUTSCNMERCSLASH") return &i;
  return nullptr;
}

// The battle's enemies on the rider's ground, not the pair on the charge's
// ledge above it.
int battle_enemies(const nlohmann::json& state) {
  constexpr double kBelowTheLedge = 700;
  int n = 0;
  for (const char* kind : {"KINGDOMFOE", "KINGDOMFOETWO", "DARKMANHORSE", "DARKSINNER", "DEADROTT", "POSSESOR",
                           "GARKON", "DARKERSINNER", "HORSEANDMAN", "WOLFER", "DARKTARMON"})
    for (const auto& i : state["instances"]) n += i["type"] == kind && i["y"].get<double>() > kBelowTheLedge;
  return n;
}

struct BattleMoment {
  const char* what;
  int frames;
  const char* form;
  double x_min, x_max, y;
};

// The battle: the foot warrior walks and turns, its swing makes the rider,
// whose held swing cuts down soldiers and pen enemies on the way; it jumps
// the pit and rides out by the right edge into the cutscene.
TEST(StageRun, BattleForTheKingdomWalkSwingAndRideToTheExit) {
  const BattleMoment moments[] = {
      {"walking right", 10, "WARHAMMERMERC", 410, 430, 800},
      {"turned left", 14, "WARHAMMERMERC", 375, 390, 800},
      {"the first swing", 20, "CUTSCNMERCSLASH", 375, 390, 800},
      {"riding", 60, "DARKTHRONEAUTOWALK", 830, 850, 800},
      {"over the pit", 345, "DARKTHRONEAUTOWALK", 4200, 4400, 760},
      {"past the pit", 380, "DARKTHRONEAUTOWALK", 4400, 5000, 800},
  };
  const int enemies_at_start = battle_enemies(run_headless({"BATTLEFORTHEKINGDOM", "battleforthekingdom_ride.txt", 1}));
  EXPECT_EQ(enemies_at_start, 13) << "four soldiers and nine pens";
  for (const BattleMoment& m : moments) {
    SCOPED_TRACE(m.what);
    nlohmann::json state = run_headless({"BATTLEFORTHEKINGDOM", "battleforthekingdom_ride.txt", m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], "BATTLEFORTHEKINGDOM");
    const nlohmann::json* a = avatar_of(state);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ((*a)["type"], m.form);
    EXPECT_GE((*a)["x"].get<double>(), m.x_min);
    EXPECT_LE((*a)["x"].get<double>(), m.x_max);
    if (m.y == 800) EXPECT_DOUBLE_EQ((*a)["y"].get<double>(), 800) << "on the ground";
    else EXPECT_LT((*a)["y"].get<double>(), m.y) << "in the air";
    EXPECT_EQ(state["globals"]["fallndie"], 0);
    if (m.frames == 380) {
      EXPECT_LT(battle_enemies(state), enemies_at_start - 2) << "the swing cut some down";
      EXPECT_GE(count_of(state, "BODYPIECEONE"), 1);
    }
  }
  nlohmann::json end = run_headless({"BATTLEFORTHEKINGDOM", "battleforthekingdom_ride.txt", 760});
  ASSERT_TRUE(end.is_object()) << "no state dump";
  EXPECT_EQ(end["scene"], "DARKNESSCUTSCENE");
  EXPECT_EQ(end["globals"]["fallndie"], 0) << "left by the right, not below";
  EXPECT_GE(end["globals"]["coins"].get<double>(), 1);
  EXPECT_EQ(end["globals"]["unocontinue"], 1) << "the continue at the edge";
  EXPECT_EQ(count_of(end, "CUTSCENECNTRL"), 1) << "the darkness scroll begins";
}

}  // namespace
}  // namespace veldra
