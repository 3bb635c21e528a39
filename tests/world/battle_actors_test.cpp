// The kingdom battle's charging actors: the speeds their two coin tosses
// draw, and the kills they make of the enemies they touch, each enemy at
// most once, with the remains of its kind.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "story_world.hpp"
#include "world/battle_actor_rows.hpp"

namespace veldra {
namespace {

using test::placed;
using test::StoryRun;

TEST(BattleActors, DrawTheirSpeedsByTwoCoinTosses) {
  for (const story::ActorRow& a : story::kActors) {
    SCOPED_TRACE(a.name);
    const std::string room = std::string("STORYACTOR") + a.name;
    test::add_scene(test::story_assets(), room, {placed(a.name, 320, 200)});
    std::map<double, int> seen;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
      StoryRun t(room, {}, seed);
      const Instance* actor = t.first(a.name);
      ASSERT_NE(actor, nullptr);
      ++seen[actor->speed()];
      if (actor->speed() > 0) {
        EXPECT_EQ(actor->direction(), a.direction);
      }
    }
    const double base = a.base == story::kKeepsPlacedMotion ? 0 : a.base;
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[a.first], 200, 40) << "half";
    EXPECT_NEAR(seen[a.second], 100, 35) << "a quarter";
    EXPECT_NEAR(seen[base], 100, 35) << "the rest keep the base";
  }
}

struct Kill {
  const char* actor;
  const char* enemy;
  const char* remains;
};

// Held in place on a pen of enemies, a warrior cuts each down once, with
// the remains of its kind; the dark ones kill nothing.
TEST(BattleActors, KillEachTouchedEnemyAtMostOnceWithItsKindsRemains) {
  const Kill cases[] = {{"CUTSCNWARRIOR", "GARKON", "BODYXLPARTS"},
                        {"CUTSCNWARRIOR", "DEADROTT", "BODYPARTS"},
                        {"CUTSCNFLAGWARRIOR", "GARKON", "BODYXLPARTS"},
                        {"CUTSCNFLAGWARRIOR", "DEADROTT", "BODYPARTS"},
                        {"CUTSCNEVIL", "GARKON", nullptr},
                        {"CUTSCNEVILTWO", "DEADROTT", nullptr}};
  for (const Kill& k : cases) {
    SCOPED_TRACE(std::string(k.actor) + " on " + k.enemy);
    const std::string room = std::string("STORYKILL") + k.actor + k.enemy;
    // Two actors on three enemies standing together on a floor.
    test::add_scene(test::story_assets(), room,
                    {placed("MAINFLOORSOLID", 0, 400, 20, 1), placed(k.enemy, 300, 322), placed(k.enemy, 304, 322),
                     placed(k.enemy, 308, 322), placed(k.actor, 300, 380), placed(k.actor, 310, 380)});
    for (uint64_t seed = 1; seed <= 5; ++seed) {
      StoryRun t(room, {}, seed);
      const int enemy_type = t.w.types().number_of(k.enemy);
      t.w.for_each(t.w.types().number_of(k.actor), [](Instance& a) { a.set_speed(0); });
      t.w.for_each(enemy_type, [](Instance& e) { e.set_speed(0); });
      std::set<int> enemies;
      t.w.for_each(enemy_type, [&](Instance& e) { enemies.insert(e.id); });
      // The remains are short-lived effects: each one made is noted.
      std::map<std::string, std::set<int>> remains;
      for (int i = 0; i < 600; ++i) {
        t.step();
        for (const char* kind : {"BODYPARTS", "BODYXLPARTS"})
          t.w.for_each(t.w.types().number_of(kind), [&](Instance& r) { remains[kind].insert(r.id); });
      }
      const int left = t.w.count(enemy_type);
      const size_t made = remains["BODYPARTS"].size() + remains["BODYXLPARTS"].size();
      if (!k.remains) {
        EXPECT_EQ(left, 3);
        EXPECT_EQ(made, 0u);
        continue;
      }
      EXPECT_EQ(left, 0) << "600 frames of touch cut all three down";
      EXPECT_EQ(remains[k.remains].size(), 3u) << "one kill each";
      EXPECT_EQ(made, 3u);
    }
  }
}

// In the shipped battle the charge keeps to its ledge, above every jump of
// the rider, with a ghost and a large enemy for the warriors to meet.
TEST(BattleActors, TheChargeStandsOnItsOwnLedgeInTheBattle) {
  const SceneDef* battle = test::story_assets().scenes.find("BATTLEFORTHEKINGDOM");
  ASSERT_NE(battle, nullptr);
  std::map<std::string, int> on_ledge;
  for (const PlacedInstance& p : battle->instances)
    if (p.y < 700) ++on_ledge[p.type];
  for (const story::ActorRow& a : story::kActors) EXPECT_EQ(on_ledge[a.name], 1) << a.name;
  EXPECT_EQ(on_ledge["DEADROTT"], 1) << "a ghost-kind enemy";
  EXPECT_EQ(on_ledge["GARKON"], 1) << "a large enemy";
}

}  // namespace
}  // namespace veldra
