// The boss fights as shipped, each won by a recorded input: a table of
// fights read by one test over one table of moments around the kill (and
// the same moments after the fight's loader, where it has one); then the few
// checks that fit no column, and a death in the wait after a win.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "bosses/boss_deaths.hpp"
#include "bosses/objects.hpp"
#include "player/objects.hpp"
#include "support/headless_run.hpp"
#include "support/shipped_assets.hpp"
#include "weapons/objects.hpp"

namespace veldra {
namespace {

using test::count_of;
using test::run_headless;

// What the kill leaves of the boss in its scene until the wait is over.
enum class Left { gone, inactive, present };

// The warrior's health through the run.
enum class Health {
  untouched,  // 100 at every moment
  at_kill,    // `health_value` at the kill (it may be hurt before or after)
  alive,      // above nothing at every moment
};

// The moments of a fight, as bits: which of them a run records.
enum : unsigned {
  kMidway = 1,     // partway through the fight (`midway`)
  kArmed = 2,      // a step before the kill
  kKilled = 4,     // the kill
  kInside = 8,     // a step inside the wait (`inside`)
  kLastWait = 16,  // the last step of the wait
  kWaitOver = 32,  // the scene the wait leads to
  kBegun = 64,     // after the loader: the fight's first step
};

struct Fight {
  const char* name;
  const char* scene;
  const char* input;        // under tests/fixtures/inputs
  const char* set;          // extra command-line settings
  const char* counter;      // the boss hit counter (nullptr: none)
  int counter_armed;        // what it holds a step before the kill (1: the last counted hit kills)
  std::array<const char*, 4> also_zero;  // other counters, nothing left on them
  const char* flag;         // the reward flag, set at the kill
  const char* closed;       // a flag the win leaves at 0 (nullptr: none)
  const char* boss;
  int bosses;               // how many of it the scene holds
  Left left;
  const char* sprite;       // the boss's sprite at every moment in its scene (nullptr: any)
  const char* controller;   // made at the kill, gone with the wait
  int growls;               // growls at the kill, none before or after
  bool without_remains;     // no body parts at any moment
  int kill;                 // the frame of the kill
  int inside;               // a recorded step inside the wait, from the kill (0: none)
  int midway, midway_left;  // a recorded frame before the kill and its counter there (0: none)
  int wait;                 // from the kill to the next scene
  const char* next;
  long long score;          // at the kill: a thousand a counted hit, nothing for the kill
  Health health;
  int health_value;         // with `at_kill`
  const char* loader;       // the loader scene and the same win after it (nullptr: none)
  const char* loader_input;
  int loader_steps;         // the loader's offset: its input is the win this much later
  unsigned loader_moments;  // the moments recorded after the loader
};

constexpr std::array<const char*, 4> kNone{};

// Counted throws: riders twenty, beast fifteen, serpent twenty, god eight,
// the king ten, Cadabar sixteen, Kah twelve, the Ice Man and the tribesman
// fifteen, the Man of Blue Fire ten, the Lord of the Frost twelve, the
// creepers twenty-five between them, the Ogre ten (frames 20 to 200). The
// mole: one throw at the spike, its "kill" its first step in the water.
// The Man of Blue Fire's last straight-ahead boomerang, no longer caught
// once it is gone, hurts the warrior once in the wait.
constexpr Fight kFights[] = {
    {"Riders", "DARKSOULSBOSS", "darksoulsboss_win.txt", "", "hordekill", 0, kNone, "todarkwatersone", nullptr,
     "HORDEBOSS", 3, Left::gone, nullptr, "BOSSDEADQUEU", 1, false, 513, 1, 0, 0, 300, "LANDSOFVELDRA", 20000,
     Health::untouched, 100, "HORDEBOSSLOADER", "hordebossloader_win.txt", 300, kBegun | kLastWait | kWaitOver},
    {"DungeonBeast", "BRIMSTONEBOSS", "brimstoneboss_win.txt", "", "dungeonbosskill", 0, kNone, "todungeonthree",
     nullptr, "DUNGEONBOSS", 1, Left::gone, nullptr, "BOSSDEADQUEU", 1, false, 310, 1, 0, 0, 300, "LANDSOFVELDRA",
     15000, Health::untouched, 100, "DUNGEONBOSSLOADER", "dungeonbossloader_win.txt", 300,
     kBegun | kLastWait | kWaitOver},
    {"Serpent", "DARKWATERBOSS", "darkwaterboss_win.txt", "", "serpentkill", 0, kNone, "tocoldmoonone", nullptr,
     "SERPENTDARKWATERS", 1, Left::gone, nullptr, "BOSSDEADQUEU", 1, false, 1101, 0, 0, 0, 300, "LANDSOFVELDRA",
     20000, Health::untouched, 100, nullptr, nullptr, 0, 0},
    {"WindGod", "SANDSOFVELDRABOSS", "sandsofveldraboss_win.txt", "", "windgodkill", 0, kNone, "tosandtombone",
     nullptr, "WINDGODBOSS", 1, Left::inactive, nullptr, "BOSSDEADQUEU", 1, false, 1609, 0, 0, 0, 300,
     "LANDSOFVELDRA", 8000, Health::untouched, 100, "WINDGODBOSSLOADER", "windgodbossloader_win.txt", 300,
     kBegun | kLastWait | kWaitOver},
    {"SeaKing", "WATERFRONTBOSS", "waterfrontboss_win.txt", "", "takarkill", 0, kNone, "toriverone", nullptr, "DEO", 1,
     Left::gone, nullptr, "BOSSDEADQUEU", 0, false, 234, 0, 0, 0, 300, "LANDSOFVELDRA", 10000, Health::at_kill, 80,
     "KINGOFTHESEASBOSSLOADER", "kingoftheseasbossloader_win.txt", 300, kBegun | kKilled | kLastWait | kWaitOver},
    {"Cadabar", "RIVEROFDEATHBOSS", "riverofdeathboss_win.txt", "", "crimsonkill", 0, kNone, "togroundone", nullptr,
     "CADABARBOSS", 1, Left::inactive, nullptr, "BOSSDEADQUEU", 1, false, 337, 0, 0, 0, 300, "LANDSOFVELDRA", 16000,
     Health::at_kill, 100, "RIVERBOSSLLOADER", "riverbosslloader_win.txt", 300,
     kBegun | kKilled | kLastWait | kWaitOver},
    {"Kah", "SANDTOMBOFKAHBOSS", "sandtombofkahboss_win.txt", "", "kahkill", 0, kNone, "tofieryone", nullptr, "KAH", 1,
     Left::gone, nullptr, "BOSSDEADQUEU", 1, false, 258, 0, 0, 0, 300, "LANDSOFVELDRA", 12000, Health::at_kill, 40,
     "SANDTOMBOFKAHLOADER", "sandtombofkahloader_win.txt", 300, kBegun | kKilled | kLastWait | kWaitOver},
    {"BlindIceMan", "STONEHEIGHTSBOSS", "stoneheightsboss_win.txt", "", "bumkill", 0, kNone, "toemeraldone", nullptr,
     "BLINDICEMAN", 1, Left::gone, nullptr, "BOSSDEADQUEU", 1, false, 311, 1, 0, 0, 300, "LANDSOFVELDRA", 15000,
     Health::untouched, 100, "STONEHEIGHTSLOADER", "stoneheightsloader_win.txt", 300, kArmed | kKilled | kWaitOver},
    {"AncientTribesman", "EMERALDSTONESBOSS", "emeraldstonesboss_win.txt", "", "emperorbosskill", 0, kNone,
     "tojungleone", nullptr, "ANCIENTEMPEROR", 1, Left::inactive, nullptr, "BOSSDEADQUEU", 1, false, 311, 1, 0, 0,
     300, "LANDSOFVELDRA", 15000, Health::untouched, 100, "EMERALDSTONESLOADER", "emeraldstonesloader_win.txt", 300,
     kArmed | kKilled | kWaitOver},
    {"BlueFireWithoutTheGods", "INDUSTRIALLIGHTBOSS", "industriallightboss_win.txt", "", "manobluekill", 0, kNone,
     "todarkwaterstwo", "togodsone", "MANOBLUEBOSS", 1, Left::gone, nullptr, "MANBLUEFIREDEADQUEU", 1, false, 209, 0,
     0, 0, 400, "CUTSCENEFUTURE", 10000, Health::at_kill, 100, "MANOBLUEBOSSLOADER", "manobluebossloader_win.txt", 300,
     kBegun | kArmed | kKilled | kWaitOver},
    {"BlueFireWithTheGods", "INDUSTRIALLIGHTBOSS", "industriallightboss_win.txt", " --set igotgods=1", "manobluekill",
     0, kNone, "togodsone", "todarkwaterstwo", "MANOBLUEBOSS", 1, Left::gone, nullptr, "MANBLUEFIREDEADQUEU", 1, false,
     209, 0, 0, 0, 400, "CUTSCENEFUTURE", 10000, Health::at_kill, 100, nullptr, nullptr, 0, 0},
    {"LordOfTheFrost", "COLMOONPASTURESBOSS", "colmoonpasturesboss_win.txt", "", "frostkill", 0, kNone, "tofieryone",
     "togodsone", "FROSTKING", 1, Left::gone, nullptr, "BOSSDEADQUEU", 1, false, 255, 0, 0, 0, 300, "LANDSOFVELDRA",
     12000, Health::at_kill, 100, nullptr, nullptr, 0, 0},
    // The fourth creeper is the last one fought; the 25th counted hit ends
    // the fight in its own step.
    {"Creepers", "ROTTENUNDERGROUNDBOSS", "rottenundergroundboss_win.txt", "", "creeperfourkill", 1,
     {"creeperonekill", "creepertwokill", "creeperthreekill", "creeperfivekill"}, "tozeoone", nullptr,
     "BIGCREEPERFOUR", 1, Left::gone, nullptr, "BOSSDEADQUEU", 0, false, 1485, 0, 0, 0, 0, "LANDSOFVELDRA", 25000,
     Health::alive, 0, "ROTTENUNDERGROUNDBOSSLOADER", "rottenundergroundbossloader_win.txt", 300,
     kBegun | kArmed | kWaitOver},
    {"DarkOgre", "WARHAMMERBOSS", "warhammerboss_win.txt", "", "ogrekill", 0, kNone, "toforestone", nullptr,
     "OGRETITAN", 1, Left::gone, nullptr, "BOSSDEADQUEU", 1, false, 212, 1, 100, 5, 300, "LANDSOFVELDRA", 10000,
     Health::untouched, 100, "OGREBOSSLOADER", "ogrebossloader_win.txt", 300, kBegun | kLastWait | kWaitOver},
    // One throw from the high ledge brings the spike down on the mole, which
    // sinks into the lake; it scores nothing and leaves nothing.
    {"ChiefMole", "COLDMOONCAVERNSBOSS", "coldmooncavernsboss_win.txt", "", nullptr, 0, kNone, "tocoldmoongrassone",
     nullptr, "CHIEFMOLE", 1, Left::present, "molespin", "BOSSDEADQUEU", 0, true, 29, 20, 0, 0, 300, "LANDSOFVELDRA",
     0, Health::untouched, 100, "COLDMOONCAVERNSLOADER", "coldmooncavernsloader_win.txt", 300,
     kBegun | kLastWait | kWaitOver},
};

struct Moment {
  const char* what;
  unsigned bit;
};

constexpr Moment kMoments[] = {
    {"partway through the fight", kMidway}, {"armed, a step before the kill", kArmed},
    {"killed", kKilled},                   {"a step inside the wait", kInside},
    {"the last step of the wait", kLastWait}, {"the wait over", kWaitOver},
};

// The frame of a moment in the boss scene's own run.
int frame_of(const Fight& f, unsigned bit) {
  switch (bit) {
    case kMidway: return f.midway;
    case kArmed: return f.kill - 1;
    case kKilled: return f.kill;
    case kInside: return f.kill + f.inside;
    case kLastWait: return f.kill + f.wait - 1;
    default: return f.kill + f.wait;
  }
}

// The moments the boss scene's own run records: all that the fight has, a
// frame once (a fight with no wait is on the map at its kill).
unsigned fight_moments(const Fight& f) {
  unsigned bits = kArmed | kKilled | kWaitOver;
  if (f.midway) bits |= kMidway;
  if (f.inside) bits |= kInside;
  if (f.wait > 1) bits |= kLastWait;
  if (f.wait == 0) bits &= ~kKilled;
  return bits;
}

nlohmann::json run(const Fight& f, const char* scene, const char* input, int frames) {
  const std::string path = std::string(VELDRA_FIXTURES) + "/inputs/" + input;
  return test::run_headless_with(std::string("--scene ") + scene + " --input " + path + f.set, scene, frames);
}

// Every instance of the boss in the dump, active or not as asked.
void expect_bosses(const nlohmann::json& state, const Fight& f, int n, bool active) {
  EXPECT_EQ(count_of(state, f.boss), n);
  for (const auto& i : state["instances"])
    if (i["type"] == f.boss) {
      EXPECT_EQ(i["active"], active);
      if (f.sprite) { EXPECT_EQ(i["sprite"], f.sprite); }
    }
}

// The state at `frame` of the boss scene's own frames.
void expect_moment(const Fight& f, int frame, const nlohmann::json& state) {
  ASSERT_TRUE(state.is_object()) << "no state dump";
  const int from_kill = frame - f.kill;
  const bool killed = from_kill >= 0, over = from_kill >= f.wait;
  EXPECT_EQ(state["scene"], over ? f.next : f.scene);
  const auto& g = state["globals"];
  const int left = killed ? 0 : frame == f.midway ? f.midway_left : f.counter_armed;
  if (f.counter) { EXPECT_EQ(g[f.counter], left); }
  for (const char* c : f.also_zero)
    if (c) {
      EXPECT_EQ(g[c], 0) << c;
    }
  EXPECT_EQ(g[f.flag], killed ? 1 : 0);
  if (f.closed) { EXPECT_EQ(g[f.closed], 0); }
  EXPECT_EQ(g["ponelives"], 5);
  if (f.health == Health::untouched) { EXPECT_EQ(g["healthpone"], 100); }
  if (f.health == Health::at_kill && from_kill == 0) { EXPECT_EQ(g["healthpone"], f.health_value); }
  if (f.health == Health::alive) { EXPECT_GT(g["healthpone"].get<double>(), 0); }
  EXPECT_EQ(state["score"], f.score - 1000 * left) << "a thousand a counted hit, nothing for the kill";
  if (f.without_remains) { EXPECT_EQ(count_of(state, "BODYXLPARTS"), 0) << "no remains"; }
  if (over) {
    EXPECT_EQ(count_of(state, f.boss), 0);
    EXPECT_EQ(count_of(state, f.controller), 0);
    EXPECT_EQ(count_of(state, "RANDOMGROWL"), 0);
    return;
  }
  EXPECT_EQ(count_of(state, f.controller), killed ? 1 : 0);
  EXPECT_EQ(count_of(state, "RANDOMGROWL"), from_kill == 0 ? f.growls : 0);
  if (!killed || f.left == Left::present)
    expect_bosses(state, f, f.bosses, true);
  else if (f.left == Left::inactive)
    expect_bosses(state, f, f.bosses, false);
  else
    expect_bosses(state, f, f.bosses - 1, true);
}

class RecordedWin : public ::testing::TestWithParam<Fight> {};

TEST_P(RecordedWin, EndsInTheSceneTheWaitLeadsToWithTheRewardSet) {
  const Fight& f = GetParam();
  const unsigned bits = fight_moments(f);
  for (const Moment& m : kMoments) {
    if (!(bits & m.bit)) continue;
    SCOPED_TRACE(m.what);
    const int frame = frame_of(f, m.bit);
    expect_moment(f, frame, run(f, f.scene, f.input, frame));
  }
}

// The loader goes on to the fight after its steps, and the same win, every
// input that much later, ends the same way.
class RecordedWinAfterLoader : public ::testing::TestWithParam<Fight> {};

TEST_P(RecordedWinAfterLoader, EndsTheSameWay) {
  const Fight& f = GetParam();
  {
    SCOPED_TRACE("the loader's last step");
    const nlohmann::json state = run(f, f.loader, f.loader_input, f.loader_steps - 1);
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], f.loader);
    EXPECT_EQ(state["globals"][f.flag], 0);
  }
  if (f.loader_moments & kBegun) {
    SCOPED_TRACE("the fight's first step");
    const nlohmann::json state = run(f, f.loader, f.loader_input, f.loader_steps);
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], f.scene);
    EXPECT_EQ(state["globals"][f.flag], 0);
  }
  for (const Moment& m : kMoments) {
    if (!(f.loader_moments & m.bit)) continue;
    SCOPED_TRACE(m.what);
    const int frame = frame_of(f, m.bit);
    expect_moment(f, frame, run(f, f.loader, f.loader_input, f.loader_steps + frame));
  }
}

std::vector<Fight> fights_with_loaders() {
  std::vector<Fight> with;
  for (const Fight& f : kFights)
    if (f.loader) with.push_back(f);
  return with;
}

std::string name_of(const ::testing::TestParamInfo<Fight>& i) { return i.param.name; }

INSTANTIATE_TEST_SUITE_P(Shipped, RecordedWin, ::testing::ValuesIn(kFights), name_of);
INSTANTIATE_TEST_SUITE_P(Shipped, RecordedWinAfterLoader, ::testing::ValuesIn(fights_with_loaders()), name_of);

// Down on the bank the warrior passes under Cadabar's flight, in the band
// below it: the fireballs drop on it and cost it health.
TEST(RiverOfDeathBossRun, AWarriorOnTheBankUnderCadabarDrawsItsFireballs) {
  const nlohmann::json early = run_headless({"RIVEROFDEATHBOSS", "riverofdeathboss_under.txt", 40});
  ASSERT_TRUE(early.is_object()) << "no state dump";
  EXPECT_GE(count_of(early, "BLUEFIREBALL"), 1);
  for (const auto& i : early["instances"])
    if (i["type"] == "MERCILESS") {
      EXPECT_EQ(i["y"], 416) << "on the bank";
    }
  const nlohmann::json later = run_headless({"RIVEROFDEATHBOSS", "riverofdeathboss_under.txt", 200});
  ASSERT_TRUE(later.is_object()) << "no state dump";
  EXPECT_LT(later["globals"]["healthpone"], 100);
  EXPECT_EQ(later["globals"]["crimsonkill"], 16);
}

TEST(CreepersRun, TheFiveFlyAtHeightsOfTheirOwnWithTheirController) {
  const nlohmann::json state = run_headless({"ROTTENUNDERGROUNDBOSS", "rottenundergroundboss_win.txt", 1});
  ASSERT_TRUE(state.is_object());
  std::set<double> heights;
  for (const auto& i : state["instances"])
    for (const char* c : {"BIGCREEPERONE", "BIGCREEPERTWO", "BIGCREEPERTHREE", "BIGCREEPERFOUR", "BIGCREEPERFIVE"})
      if (i["type"] == c) heights.insert(i["y"].get<double>());
  EXPECT_EQ(heights.size(), 5u);
  EXPECT_EQ(count_of(state, "CREEPERDEAD"), 1);
  EXPECT_EQ(count_of(state, "BOSSFLOOR"), 1);
  for (const char* c : {"creeperonekill", "creepertwokill", "creeperthreekill", "creeperfourkill", "creeperfivekill"})
    EXPECT_EQ(state["globals"][c], 5) << c;
}

// In the shipped scene: the boss killed at once, by a throw or by the body,
// then the warrior's health taken 21 steps later, in the wait. The death
// costs the life but never replays the won fight.
struct WaitDeath {
  const char* what;
  const char* scene;
  int boss;
  double GameState::*counter;  // set to nothing, so that one hit kills
  bool by_weapon;       // else the body, without the gods
  int below;            // how far below the boss the hit lands
  double lives, continues;
  double GameState::*flag;  // the reward flag, kept or not (nullptr: not looked at)
  const char* scene_after;
  int steps;            // from the kill to that scene
  double lives_after, flag_after;
};

class WonFightWait : public ::testing::TestWithParam<WaitDeath> {};

TEST_P(WonFightWait, ADeathInTheWaitCostsTheLifeButNeverReplaysTheFight) {
  const WaitDeath& k = GetParam();
  World w(test::shipped_assets(), 1);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene(k.scene));
  w.g.ponelives = k.lives;
  w.g.unocontinue = k.continues;
  w.g.*k.counter = 0;
  Instance* boss = w.first(k.boss);
  ASSERT_NE(boss, nullptr);
  if (k.by_weapon) {
    w.create(obj::WM, boss->x, boss->y + k.below);
  } else {
    Instance* body = w.first(obj::PLAYERDUMMY);
    ASSERT_NE(body, nullptr);
    body->x = boss->x;
    body->y = boss->y + k.below;
  }
  w.step();
  ASSERT_EQ(w.count(k.boss), 0);
  if (k.flag) { ASSERT_EQ(w.g.*k.flag, 1); }
  int steps = 1;
  for (; steps < 21; ++steps) w.step();
  w.g.healthpone = 0;
  for (; steps < 1000 && w.scene() == k.scene; ++steps) w.step();
  EXPECT_EQ(w.scene(), k.scene_after);
  EXPECT_EQ(steps, k.steps);
  EXPECT_EQ(w.g.ponelives, k.lives_after);
  if (k.flag) { EXPECT_EQ(w.g.*k.flag, k.flag_after); }
}

// A last life ends the game as any death does: the continue screen keeps the
// game state (the flag with it); a new game starts it afresh.
INSTANTIATE_TEST_SUITE_P(
    Controllers, WonFightWait,
    ::testing::Values(
        WaitDeath{"blue fire, a throw: the story scene", "INDUSTRIALLIGHTBOSS", obj::MANOBLUEBOSS, &GameState::manobluekill, true,
                  20, 5, 0, nullptr, "CUTSCENEFUTURE", 401, 4, 0},
        WaitDeath{"blue fire, the body without the gods: the map", "INDUSTRIALLIGHTBOSS", obj::MANOBLUEBOSS,
                  &GameState::manobluekill, false, 40, 5, 0, nullptr, "LANDSOFVELDRA", 301, 4, 0},
        WaitDeath{"frost, a throw: the map", "COLMOONPASTURESBOSS", obj::FROSTKING, &GameState::frostkill, true, 20, 5, 0, nullptr,
                  "LANDSOFVELDRA", 301, 4, 0},
        WaitDeath{"the ogre, a life to spare: the map, not a restart", "WARHAMMERBOSS", obj::OGRETITAN, &GameState::ogrekill, true,
                  40, 5, 0, &GameState::toforestone, "LANDSOFVELDRA", boss::kDeathWait + 1, 4, 1},
        WaitDeath{"the ogre, the last life, a continue in stock: the continue screen", "WARHAMMERBOSS", obj::OGRETITAN,
                  &GameState::ogrekill, true, 40, 1, 1, &GameState::toforestone, "CONTINUE", 22, 0, 1},
        WaitDeath{"the ogre, the last life, no continue: a new game", "WARHAMMERBOSS", obj::OGRETITAN, &GameState::ogrekill, true,
                  40, 1, 0, &GameState::toforestone, "PRESENTS", 22, 5, 0}));

}  // namespace
}  // namespace veldra
