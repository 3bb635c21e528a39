// The Wind God: its row through the pattern's cases, its flight as the
// table of nine moments, the hazards it drops (bounded per kind), and its
// weapon death, which leaves it inactive until everything is activated.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/load_assets.hpp"
#include "boss_harness.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/wind_god.hpp"
#include "enemies/shot_objects.hpp"
#include "shipped_times.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kGod = boss::rows::kWindGod;

class WindGodRow : public ::testing::TestWithParam<PatternCase> {};
TEST_P(WindGodRow, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, WindGodRow, ::testing::Values(
    PatternCase{"counter 8, hitme 1, weapon", &kGod, 8, 1, Event::Weapon, 1, 811, 7, 0, 0, 1000, false, false, "DEADLILONE"},
    PatternCase{"counter 8, hitme 0, weapon", &kGod, 8, 0, Event::Weapon, 1, 811, 8, 0, -1, 0, true, false, nullptr},
    PatternCase{"counter 8, hitme 1, stomp", &kGod, 8, 1, Event::Stomp, 1, 811, 7, 0, 2, 1000, false, false, "ZOMBIEONE"},
    PatternCase{"counter 8, hitme 1, side", &kGod, 8, 1, Event::Side, 1, 811, 8, 0, 2, 0, false, false, "HEEAHH"},
    PatternCase{"counter 0, hitme 0, weapon", &kGod, 0, 0, Event::Weapon, 1, 816, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter 0, hitme 0, side", &kGod, 0, 0, Event::Side, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter -1, hitme 1, weapon", &kGod, -1, 1, Event::Weapon, 1, 811, -1, 1, -1, 0, false, false, nullptr}));

// The god as its fight installs it, with the shipped moment times, the
// hazards' partners as stand-ins and the sprites its fight shows.
struct GodWorld {
  BossHarness h{boss::install_wind_god, kGod};
  World* w = nullptr;

  GodWorld() {
    for (const char* s : {"windgodattackR", "windgodattackL"}) h.tw.sprite(s, 96, 112, 48, 56);
    for (const char* s : {"snakesR", "snakesL", "godoilbarrel"}) h.tw.sprite(s, 32, 20, 16, 10);
    h.tw.sprite("godtwister", 48, 72, 24, 36, 6);
    h.tw.type(obj::BOSSFLOOR, "BOSSFLOOR").solid(true);
    h.tw.type(obj::HURTS, "HURTS");
    h.tw.type(obj::ENEMYWEAPONDUMMY, "ENEMYWEAPONDUMMY");
    h.tw.type(stage::EXPLODETOPLAYER, "EXPLODETOPLAYER");
    std::vector<std::string> problems;
    load_timeline_times(h.tw.assets.timelines, times_line("timelines/serpentwind.txt", "WINDGODWINDS"), "timelines/serpentwind.txt", problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
  }
  World& start() {
    w = &h.tw.start(1280, 960, 3);
    h.w = w;
    return *w;
  }
  std::string sprite_of(const Instance& i) { return w->sprites()[i.sprite].name; }
};

TEST(WindGod, TheShippedTimesAreTheTablesWithTheLapsEnd) {
  GodWorld gw;
  const TimelineDef* def = gw.h.tw.assets.timelines.get(boss::kWindsTimeline);
  ASSERT_NE(def, nullptr);
  ASSERT_EQ(def->moments.size(), boss::kWinds.size() + 1);
  for (size_t i = 0; i < boss::kWinds.size(); ++i) EXPECT_EQ(def->moments[i].time, boss::kWinds[i].time);
  EXPECT_EQ(def->last_time() + 1, boss::kWindsLap);
}

class WindMoments : public ::testing::TestWithParam<size_t> {};

// Each moment shows its sprite, drops its hazard where the god is, and sets
// it flying at its point at 16 px a step (gravity then bends the fall).
TEST_P(WindMoments, ShowsDropsAndAims) {
  const boss::WindMoment& m = boss::kWinds[GetParam()];
  GodWorld gw;
  World& w = gw.start();
  Instance& god = *w.create(obj::WINDGODBOSS, 600, 500);
  w.timeline_start(god, boss::kWindsName, true, m.time);
  gw.h.run(1);
  EXPECT_EQ(gw.sprite_of(god), m.sprite);
  ASSERT_EQ(w.count(m.hazard), 1);
  const Instance& hazard = *w.first(m.hazard);
  EXPECT_EQ(hazard.x, 600);
  EXPECT_EQ(hazard.y, 500);
  EXPECT_EQ(hazard.speed(), 0);
  const double dx = m.x - 600, dy = m.y - 500, d = std::hypot(dx, dy);
  EXPECT_NEAR(god.hspeed(), boss::kWindSpeed * dx / d, 1e-9);
  EXPECT_NEAR(god.vspeed(), boss::kWindSpeed * dy / d + 0.1, 1e-9) << "aimed, then one step of gravity";
}
INSTANTIATE_TEST_SUITE_P(Nine, WindMoments, ::testing::Range<size_t>(0, boss::kWinds.size()));

// Three of each hazard a lap; barrels and snakes stay, but only the newest
// three of each kind, so a long fight does not fill the scene. Twisters end
// with their animation.
TEST(WindGod, EachLapDropsThreeOfEachAndOnlyTheNewestThreeStay) {
  GodWorld gw;
  World& w = gw.start();
  w.create(obj::WINDGODBOSS, 120, 882);
  gw.h.run(boss::kWindsLap);
  EXPECT_EQ(w.count(obj::GODOILBARREL), 3);
  EXPECT_EQ(w.count(obj::GODSNAKES), 3);
  gw.h.run(4 * boss::kWindsLap);
  EXPECT_EQ(w.count(obj::GODOILBARREL), boss::kHazardsKept);
  EXPECT_EQ(w.count(obj::GODSNAKES), boss::kHazardsKept);
  EXPECT_LE(w.count(obj::GODTWISTER), boss::kHazardsKept);
}

TEST(GodTwister, HurtsWhateverTheGateHoldsLiftsAndGoes) {
  GodWorld gw;
  World& w = gw.start();
  w.g.hurtme = 0;
  Instance& body = *w.create(obj::PLAYERDUMMY, 300, 300);
  body.set_hspeed(3);
  const int id = w.create(obj::GODTWISTER, 310, 310)->id;
  gw.h.run(1);
  EXPECT_EQ(w.count(obj::HURTS), 1);
  EXPECT_EQ(w.find(id), nullptr);
  EXPECT_EQ(body.hspeed(), 3);
  EXPECT_EQ(body.vspeed(), -boss::kTwisterLift);
  EXPECT_EQ(w.g.hurtme, 0) << "the gate is left alone";
}

TEST(GodTwister, UntouchedItEndsWithItsAnimation) {
  GodWorld gw;
  World& w = gw.start();
  const int id = w.create(obj::GODTWISTER, 310, 310)->id;
  const int life = static_cast<int>(6 / boss::kTwisterImageSpeed);
  gw.h.run(life - 2);
  EXPECT_NE(w.find(id), nullptr);
  gw.h.run(3);
  EXPECT_EQ(w.find(id), nullptr);
}

TEST(GodOilBarrel, ExplodesOnTouchAndOtherwiseStays) {
  GodWorld gw;
  World& w = gw.start();
  const int kept = w.create(obj::GODOILBARREL, 900, 300)->id;
  const int touched = w.create(obj::GODOILBARREL, 310, 310)->id;
  w.create(obj::PLAYERDUMMY, 300, 300);
  gw.h.run(1);
  EXPECT_EQ(w.find(touched), nullptr);
  ASSERT_EQ(w.count(stage::EXPLODETOPLAYER), 1);
  EXPECT_EQ(w.first(stage::EXPLODETOPLAYER)->x, 310);
  gw.h.run(2000);
  EXPECT_NE(w.find(kept), nullptr);
}

// Left strictly between 45 and 270, right below 45 or above 270, unchanged
// at 45 and 270.
TEST(GodSnakes, FaceByTheirDirection) {
  const struct {
    double direction;
    const char* before;
    const char* after;
  } cases[] = {{0, "snakesL", "snakesR"},   {44, "snakesL", "snakesR"},  {45, "snakesL", "snakesL"},
               {45, "snakesR", "snakesR"},  {46, "snakesR", "snakesL"},  {269, "snakesR", "snakesL"},
               {270, "snakesR", "snakesR"}, {270, "snakesL", "snakesL"}, {271, "snakesL", "snakesR"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.direction);
    GodWorld gw;
    World& w = gw.start();
    Instance& s = *w.create(obj::GODSNAKES, 300, 300);
    w.set_sprite(s, k.before);
    s.set_motion(k.direction, 0.0001);
    gw.h.run(1);
    EXPECT_EQ(gw.sprite_of(s), k.after);
  }
  GodWorld gw;
  World& w = gw.start();
  EXPECT_EQ(w.types()[obj::GODSNAKES].parent, obj::ENEMYWEAPONDUMMY) << "they bite through the enemy-shot parent";
  Instance& still = *w.create(obj::GODSNAKES, 300, 300);
  gw.h.run(1);
  EXPECT_EQ(gw.sprite_of(still), "snakesR");
}

// A weapon kill leaves the god inactive; activated again, it is still armed,
// and its next touch runs the death a second time.
TEST(WindGod, AWeaponKillLeavesItInactiveAndActivatedItDiesAgain) {
  GodWorld gw;
  World& w = gw.start();
  Instance& god = gw.h.boss(kGod, 0, 1, 400, 400);
  const int id = god.id;
  gw.h.weapon(811, god);
  gw.h.run(1);
  ASSERT_NE(w.find(id), nullptr);
  EXPECT_FALSE(w.find(id)->active);
  EXPECT_EQ(w.g.tosandtombone, 1);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 1);
  gw.h.weapon(812, god);
  gw.h.run(5);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 1) << "inactive, it meets nothing";

  w.activate_all();
  gw.h.run(1);
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 2);
  EXPECT_FALSE(w.find(id)->active);
  w.activate_all();
  gw.h.sider(*w.find(id));
  gw.h.run(1);
  EXPECT_EQ(w.find(id), nullptr) << "the body's touch at 0 removes it";
  EXPECT_EQ(w.count(obj::BOSSDEADQUEU), 3);
}

}  // namespace
}  // namespace veldra::test
