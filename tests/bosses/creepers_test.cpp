// The five creepers: the member table, their creation, flight and wrap, the
// throw timer, the pattern's handlers with alarm 0 and the members' sounds,
// the armed creeper's free death, and CREEPERDEAD's end of the fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boss_harness.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/creepers.hpp"
#include "enemies/shot_objects.hpp"
#include "enemies/shot_rows.hpp"

namespace veldra::test {
namespace {

using boss::Global;
using S = GameState;

// The fight's member table as the game states it.
const struct Member {
  int number;
  Global counter;
  const char* sprite;
  double flight, direction;
  const char* sound;
  bool wraps_at_creation;
} kMembers[] = {
    {289, &S::creeperonekill, "thebigcreeperL", 8, 0, "ZOMBIETWO", false},
    {290, &S::creepertwokill, "thebigcreeperR", 12, 180, "ZOMBIEONE", false},
    {291, &S::creeperthreekill, "thebigcreeperL", 4, 0, "ZOMBIETWO", true},
    {292, &S::creeperfourkill, "thebigcreeperR", 16, 180, "ZOMBIEONE", true},
    {293, &S::creeperfivekill, "thebigcreeperL", 14, 0, "ZOMBIEONE", true},
};

constexpr double kWidth = 1000;

// The creepers as installed, with their sprites, the shot and the world map.
struct CreeperWorld {
  BossHarness h{boss::install_creepers, boss::rows::kOgre};
  World* w = nullptr;
  CreeperWorld(bool with_map = true) {
    h.tw.sprite("thebigcreeperR", 112, 72, 56, 36, 5);
    h.tw.sprite("thebigcreeperL", 112, 72, 56, 36, 5);
    h.tw.type(obj::SHOT1040, "SHOT1040").sprite("harnessweapon");
    h.tw.type(obj::BOSSFLOOR, "BOSSFLOOR").sprite("harnessfloor").solid(true);
    if (with_map) {
      SceneDef map;
      map.name = "LANDSOFVELDRA";
      h.tw.assets.scenes.add(map);
    }
  }
  World& start(uint64_t seed = 3) {
    SceneDef s;
    s.name = "TESTSCENE";
    s.width = kWidth;
    s.height = 600;
    w = &h.tw.start(std::move(s), seed);
    h.w = w;
    return *w;
  }
};

TEST(Creepers, EachMemberIsCreatedWithItsCounterSpriteFlightAndThrowTimer) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.number);
    const boss::BossRow& row = *boss::find_row(m.number);
    EXPECT_EQ(row.counter, m.counter);
    EXPECT_STREQ(row.sprite, m.sprite);
    EXPECT_STREQ(row.hit_sound, m.sound);
    EXPECT_EQ(row.start, 5);
    EXPECT_EQ(row.weapon_alarm, 0);
    EXPECT_EQ(row.contact_alarm, 0);
    EXPECT_EQ(row.controller, 0);
    EXPECT_EQ(row.rewards[0], nullptr);
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      CreeperWorld cw;
      World& w = cw.start(seed);
      w.g.*m.counter = 0;
      const Instance& c = *w.create(m.number, 500, 200);
      EXPECT_EQ(w.g.*m.counter, 5);
      EXPECT_EQ(boss::hitme(c), 1);
      EXPECT_EQ(c.sprite, w.sprites().find(m.sprite));
      EXPECT_DOUBLE_EQ(c.speed(), m.flight);
      EXPECT_DOUBLE_EQ(c.direction(), m.direction);
      EXPECT_DOUBLE_EQ(c.vspeed(), 0);
      EXPECT_GE(c.image_index, 0);
      EXPECT_LE(c.image_index, 4);
      EXPECT_GE(c.alarm[boss::kCreeperThrowAlarm], 0);
      EXPECT_LE(c.alarm[boss::kCreeperThrowAlarm], 80);
    }
  }
}

// Made past the left edge, only the three that wrap at creation are on the
// other side before their first step.
TEST(Creepers, ThreeOfThemWrapOnceAtCreation) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.number);
    CreeperWorld cw;
    World& w = cw.start();
    const Instance& c = *w.create(m.number, -100, 200);
    EXPECT_EQ(c.x, m.wraps_at_creation ? -100 + kWidth + 2 * boss::kCreeperWrapMargin : -100);
    EXPECT_EQ(c.y, 200);
  }
}

// Out past either edge by the margin, a creeper reappears on the other side
// at its height, with its speed.
TEST(Creepers, ACreeperThatLeavesOnOneSideReappearsOnTheOther) {
  const struct {
    int number;
    double x;
  } cases[] = {{289, kWidth + boss::kCreeperWrapMargin - 8}, {290, -boss::kCreeperWrapMargin + 8}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.number);
    CreeperWorld cw;
    World& w = cw.start();
    Instance& c = *w.create(k.number, k.x, 250);
    const double speed = c.speed();
    cw.h.run(1);  // moves past the margin
    const double past = c.x;
    EXPECT_TRUE(past >= kWidth + boss::kCreeperWrapMargin || past < -boss::kCreeperWrapMargin) << past;
    cw.h.run(1);  // the step's wrap, then the motion
    EXPECT_NEAR(std::abs(c.x - past), kWidth + 2 * boss::kCreeperWrapMargin - speed, 1e-9);
    EXPECT_EQ(c.y, 250);
    EXPECT_EQ(c.speed(), speed);
  }
}

// The throw: a shot at the creeper, 6 px a step its way, and the timer drawn
// again; a timer of 0 never fires, so that creeper throws no more.
TEST(Creepers, TheThrowTimerThrowsAheadAndADrawOfZeroThrowsNoMore) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.number);
    CreeperWorld cw;
    World& w = cw.start();
    Instance& c = *w.create(m.number, 500, 200);
    const double x0 = c.x;
    c.alarm[boss::kCreeperThrowAlarm] = 1;
    w.g.*m.counter = 0;  // armed creepers throw too
    boss::set_hitme(c, 0);
    cw.h.run(1);
    ASSERT_EQ(w.count(obj::SHOT1040), 1);
    const Instance& shot = *w.first(obj::SHOT1040);
    EXPECT_EQ(shot.speed(), 6);
    EXPECT_EQ(shot.direction(), m.direction);
    EXPECT_NEAR(shot.x, x0, 6);
    EXPECT_EQ(shot.y, c.y);
    EXPECT_LE(c.alarm[boss::kCreeperThrowAlarm], 80);
    c.alarm[boss::kCreeperThrowAlarm] = 0;
    cw.h.run(200);
    EXPECT_EQ(w.count(obj::SHOT1040), 1);
  }
}

// The creepers' shot hurts the player by touch, like the enemies' plain
// shots, and dies out 40 steps (240 px) after it is thrown, or once out of
// the scene: no creeper's throw stays in the vault for ever.
TEST(Creepers, TheirShotHurtsAndHasAnEnd) {
  const shots::ShotRow& row = *shots::shot_row(obj::SHOT1040);
  EXPECT_EQ(row.parent, obj::ENEMYWEAPONDUMMY);
  EXPECT_EQ(row.life_min, 40);
  EXPECT_EQ(row.life_max, 40);
  EXPECT_EQ(row.timed.then, shots::Then::Destroy);
  EXPECT_TRUE(row.timed.burst.on);
  EXPECT_EQ(row.leave, shots::Leave::Destroyed);
  EXPECT_EQ(row.reacts, shots::Reacts::None);
}

// The pattern's handlers on every member: a counted weapon hit plays the
// member's sound and arms alarm 0; a counted stomp and a side hurt arm alarm
// 0; at counter 0 any touch kills, with no score, no hurt and no controller.
std::vector<PatternCase> member_cases() {
  std::vector<PatternCase> out;
  static std::vector<std::string> names;
  names.reserve(64);
  for (const Member& m : kMembers) {
    const boss::BossRow* row = boss::find_row(m.number);
    auto add = [&](std::string what, PatternCase k) {
      names.push_back(std::to_string(m.number) + ", " + what);
      k.what = names.back().c_str();
      k.row = row;
      out.push_back(k);
    };
    add("weapon, open", {nullptr, nullptr, 3, 1, Event::Weapon, 1, 811, 2, 0, 0, 1000, false, false, m.sound});
    add("weapon, closed", {nullptr, nullptr, 3, 0, Event::Weapon, 1, 811, 3, 0, -1, 0, true, false, nullptr});
    add("stomp, open", {nullptr, nullptr, 3, 1, Event::Stomp, 1, 811, 2, 0, 0, 1000, false, false, "ZOMBIEONE"});
    add("side, open", {nullptr, nullptr, 3, 1, Event::Side, -1, 811, 3, 0, 0, 0, false, false, "HEEAHH"});
    for (int kind : {811, 815, 821})
      add("armed, weapon " + std::to_string(kind),
          {nullptr, nullptr, 0, 1, Event::Weapon, 1, kind, 0, -1, -1, 0, false, true, nullptr});
    for (int direc : {-1, 0, 1})
      add("armed, side, direc " + std::to_string(direc),
          {nullptr, nullptr, 0, 1, Event::Side, direc, 811, 0, -1, -1, 0, false, true, nullptr});
    add("armed, stomp, closed", {nullptr, nullptr, 0, 0, Event::Stomp, 1, 811, 0, -1, -1, 0, false, true, nullptr});
  }
  return out;
}
class CreeperPattern : public ::testing::TestWithParam<PatternCase> {};
TEST_P(CreeperPattern, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Members, CreeperPattern, ::testing::ValuesIn(member_cases()));

// --- the end of the fight ---

void set_counters(GameState& g, double one, double two, double three, double four, double five) {
  g.creeperonekill = one, g.creepertwokill = two, g.creeperthreekill = three, g.creeperfourkill = four,
  g.creeperfivekill = five;
}

// All five at 0 ends the fight in that step: the flag is set after the
// request, and already stands when the world map starts.
TEST(CreeperDead, FiveCountersAtZeroEndTheFightInThatStepFourAndOneAtOneDoNot) {
  const struct {
    const char* what;
    double counters[5];
    bool ends;
  } cases[] = {
      {"all five at 0", {0, 0, 0, 0, 0}, true},
      {"four at 0, the fifth at 1", {0, 0, 0, 0, 1}, false},
      {"one below 0", {0, 0, -1, 0, 0}, false},
      {"all at 5", {5, 5, 5, 5, 5}, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CreeperWorld cw;
    World& w = cw.start();
    w.create(obj::CREEPERDEAD, 0, 0);
    const auto& n = k.counters;
    set_counters(w.g, n[0], n[1], n[2], n[3], n[4]);
    cw.h.run(1);
    EXPECT_EQ(w.scene(), k.ends ? "LANDSOFVELDRA" : "TESTSCENE");
    EXPECT_EQ(w.g.tozeoone, k.ends ? 1 : 0);
  }
}

// The last counted hit, on a creeper that stays alive, ends the fight in the
// frame it lands; the world map's start already sees the flag.
TEST(CreeperDead, TheLastCountedHitEndsTheFightInItsOwnStepWithTheFlagStanding) {
  CreeperWorld cw;
  double seen = -1;
  static double* seen_at = nullptr;
  seen_at = &seen;
  cw.h.tw.type(24349, "MAPWATCH").on(Ev::Create, [](Ctx& c) { *seen_at = c.g.tozeoone; });
  SceneDef map;
  map.name = "LANDSOFVELDRA";
  PlacedInstance watch;
  watch.type = "MAPWATCH";
  map.instances.push_back(watch);
  cw.h.tw.assets.scenes.add(map);
  World& w = cw.start();
  w.create(obj::CREEPERDEAD, 0, 0);
  Instance& last = *w.create(obj::BIGCREEPERFOUR, 500, 200);
  last.set_motion(0, 0);
  set_counters(w.g, 0, 0, 0, 1, 0);
  cw.h.run(3);
  EXPECT_EQ(w.scene(), "TESTSCENE");
  cw.h.weapon(811, last);
  cw.h.run(1);
  EXPECT_EQ(w.scene(), "LANDSOFVELDRA");
  EXPECT_EQ(seen, 1);
}

// With no world map to go to, the refused change is asked for once, not in
// every end step after.
TEST(CreeperDead, TheChangeIsAskedForOnce) {
  CreeperWorld cw(false);
  World& w = cw.start();
  w.create(obj::CREEPERDEAD, 0, 0);
  set_counters(w.g, 0, 0, 0, 0, 0);
  cw.h.run(10);
  const auto refused = std::count_if(w.log.begin(), w.log.end(), [](const std::string& m) {
    return m.find("LANDSOFVELDRA") != std::string::npos;
  });
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(w.g.tozeoone, 1);
}

}  // namespace
}  // namespace veldra
