// The Darkwater Serpent: its row through the pattern's cases (weapons only,
// inverted, no stomp, no touch death), the fire kinds' explosion, and its
// sequence: four shots a lap, path 6 started three times, back where it
// began after every lap and no shot left over.
#include <gtest/gtest.h>

#include <map>

#include "assets/load_assets.hpp"
#include "boss_harness.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/darkwater_serpent.hpp"
#include "enemies/shot_objects.hpp"
#include "enemies/shots.hpp"
#include "shipped_times.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kSerpent = boss::rows::kDarkwaterSerpent;

class SerpentRow : public ::testing::TestWithParam<PatternCase> {};
TEST_P(SerpentRow, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }

// Open to weapons while hitme is 0, silently; a counted hit opens its touch
// for 12 steps (alarm 0 closes it again). A stomp never counts nor bounces;
// at 0 only a weapon kills.
INSTANTIATE_TEST_SUITE_P(Cases, SerpentRow, ::testing::Values(
    PatternCase{"counter 20, hitme 0, weapon", &kSerpent, 20, 0, Event::Weapon, 1, 811, 19, 1, 0, 1000, false, false, nullptr},
    PatternCase{"counter 20, hitme 1, weapon", &kSerpent, 20, 1, Event::Weapon, 1, 811, 20, 1, -1, 0, true, false, nullptr},
    PatternCase{"counter 1, hitme 0, weapon", &kSerpent, 1, 0, Event::Weapon, 1, 821, 0, 1, 0, 1000, false, false, nullptr},
    PatternCase{"counter 0, hitme 1, bubble kind", &kSerpent, 0, 1, Event::Weapon, 1, 821, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter 0, hitme 0, weapon", &kSerpent, 0, 0, Event::Weapon, 1, 811, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"counter -1, weapon", &kSerpent, -1, 0, Event::Weapon, 1, 811, -1, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 5, hitme 1, stomp", &kSerpent, 5, 1, Event::Stomp, 1, 811, 5, 1, -1, 0, false, false, nullptr},
    PatternCase{"counter 0, hitme 1, stomp", &kSerpent, 0, 1, Event::Stomp, 1, 811, 0, 1, -1, 0, false, false, nullptr},
    PatternCase{"counter 5, hitme 1, side", &kSerpent, 5, 1, Event::Side, 1, 811, 5, 0, 2, 0, false, false, "HEEAHH"},
    PatternCase{"counter 0, hitme 1, side", &kSerpent, 0, 1, Event::Side, -1, 811, 0, 0, 2, 0, false, false, "HEEAHH"},
    PatternCase{"counter 5, hitme 0, side", &kSerpent, 5, 0, Event::Side, 1, 811, 5, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 0, hitme 0, side", &kSerpent, 0, 0, Event::Side, 1, 811, 0, 0, -1, 0, false, false, nullptr},
    PatternCase{"counter 5, hitme 1, side, direc 0", &kSerpent, 5, 1, Event::Side, 0, 811, 5, 1, -1, 0, false, false, nullptr}));

// The serpent as its fight installs it, with the shipped path 6 and moment
// times, the real enemy shots, and a solid ground its box rests on.
struct SerpentWorld {
  BossHarness h{boss::install_darkwater_serpent, kSerpent};
  World* w = nullptr;
  static constexpr double kX = 900, kY = 296;

  SerpentWorld() {
    h.tw.sprite("serpentdarkwaters", 128, 160, 30, 40);
    h.tw.sprite("enemyshotone", 16, 16, 8, 8);
    h.tw.sprite("harnessground", 1024, 64);
    h.tw.type(obj::MAINFLOORSOLID, "MAINFLOORSOLID").sprite("harnessground").solid(true);
    h.tw.type(obj::SHATTERFLOOR, "SHATTERFLOOR");
    h.tw.type(stage::EXPLODETOPLAYER, "EXPLODETOPLAYER");
    install_shots(h.tw.assets);
    std::vector<std::string> problems;
    load_paths(h.tw.assets.paths, asset_text("paths/serpent.json"), "paths/serpent.json", problems);
    load_timeline_times(h.tw.assets.timelines, times_line("timelines/serpentwind.txt", "SERPENTFIRE"), "timelines/serpentwind.txt", problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
  }
  World& start() {
    w = &h.tw.start(1024, 480, 3);
    h.w = w;
    return *w;
  }
  Instance& serpent() {
    w->create(obj::MAINFLOORSOLID, 0, kY + 120);
    return *w->create(obj::SERPENTDARKWATERS, kX, kY);
  }
};

TEST(DarkwaterSerpent, TheShippedTimesArePathSixRoundTripsApart) {
  EXPECT_EQ(boss::kSerpentFireTimes[3] - boss::kSerpentFireTimes[1], boss::kSerpentRoundTrip);
  EXPECT_EQ(boss::kSerpentFireTimes[5] - boss::kSerpentFireTimes[3], boss::kSerpentRoundTrip);
  EXPECT_EQ(boss::kSerpentLap + boss::kSerpentFireTimes[1] - boss::kSerpentFireTimes[5], boss::kSerpentRoundTrip);
  SerpentWorld sw;
  const PathDef* path = sw.h.tw.assets.paths.get(sw.h.tw.assets.paths.index_of(boss::kSerpentPath));
  ASSERT_NE(path, nullptr);
  EXPECT_DOUBLE_EQ(2 * path->length() / boss::kSerpentPathSpeed, boss::kSerpentRoundTrip);
}

// A counted hit by a fire kind bursts into an explosion on the serpent; the
// other kinds, uncounted touches and the kill make none.
TEST(DarkwaterSerpent, OnlyCountedFireHitsExplode) {
  struct Hit {
    int kind;
    double counter;
    int hitme;
    int explosions;
  };
  const Hit hits[] = {{814, 5, 0, 1}, {815, 5, 0, 1}, {811, 5, 0, 0}, {817, 5, 0, 0}, {821, 5, 0, 0},
                      {814, 5, 1, 0}, {815, 0, 0, 0}, {814, -1, 0, 0}};
  for (const Hit& hit : hits) {
    SCOPED_TRACE("kind " + std::to_string(hit.kind) + ", counter " + std::to_string(hit.counter));
    SerpentWorld sw;
    World& w = sw.start();
    Instance& s = sw.serpent();
    w.g.serpentkill = hit.counter;
    boss::set_hitme(s, hit.hitme);
    sw.h.weapon(hit.kind, s);
    sw.h.run(1);
    EXPECT_EQ(w.count(stage::EXPLODETOPLAYER), hit.explosions);
    EXPECT_TRUE(sw.h.plays().empty()) << "the serpent's own hits are silent";
  }
}

// Its touch hurts only in the 12 steps after a counted hit, and such a hurt
// opens it to weapons again at once.
TEST(DarkwaterSerpent, AHurtAfterACountedHitLetsTheNextWeaponCountAtOnce) {
  SerpentWorld sw;
  World& w = sw.start();
  Instance& s = sw.serpent();
  w.g.direc = 1;
  Instance& before = sw.h.sider(s);
  sw.h.run(1);
  EXPECT_EQ(w.count(obj::HURTBIG), 0) << "no hit counted yet: its touch is harmless";
  w.destroy(before);
  sw.h.weapon(811, s);
  sw.h.run(1);
  ASSERT_EQ(w.g.serpentkill, 19);
  ASSERT_EQ(boss::hitme(s), 1);
  Instance& after = sw.h.sider(s);
  sw.h.run(1);
  EXPECT_EQ(w.count(obj::HURTBIG), 1) << "open to the touch after a counted hit";
  EXPECT_EQ(boss::hitme(s), 0);
  w.destroy(after);
  sw.h.weapon(812, s);
  sw.h.run(1);
  EXPECT_EQ(w.g.serpentkill, 18) << "open to weapons at once, well before alarm 0";
  EXPECT_EQ(w.score, 2000);
}

// Where the serpent is at a step of a lap, from its start: still until the
// path starts at 20, out to the far end and back by 180, where the path
// starts again, and again at 340; the next lap's step 20 finds it back.
struct Place {
  int step;
  double dx, dy;
};
constexpr Place kPlaces[] = {{20, 0, 0},      {40, -128, -96}, {60, -256, 0},  {100, -512, 0}, {140, -256, 0},
                             {180, 0, 0},     {200, -128, -96}, {260, -512, 0}, {340, 0, 0},    {360, -128, -96},
                             {480, -128, -96}};

TEST(DarkwaterSerpent, EveryLapRunsPathSixFromTheSamePlaceAndFiresFourShots) {
  SerpentWorld sw;
  World& w = sw.start();
  Instance& s = sw.serpent();
  constexpr int kLaps = 20;
  std::map<int, int> first_seen;  // shot id -> step of the lap it appeared
  for (int lap = 0; lap < kLaps; ++lap) {
    SCOPED_TRACE("lap " + std::to_string(lap + 1));
    const Place* next = kPlaces;
    for (int step = 1; step <= boss::kSerpentLap; ++step) {
      sw.h.run(1);
      w.for_each(obj::ENEMYSHOTONE, [&](Instance& shot) {
        if (first_seen.emplace(shot.id, step).second && lap == 0) {
          EXPECT_EQ(shot.hspeed(), -boss::kSerpentShotSpeed);
          EXPECT_EQ(shot.vspeed(), 0);
        }
      });
      if (next->step == step) {
        EXPECT_NEAR(s.x, SerpentWorld::kX + next->dx, 1) << "step " << step;
        EXPECT_NEAR(s.y, SerpentWorld::kY + next->dy, 1) << "step " << step;
        ++next;
      }
    }
    EXPECT_EQ(w.count(obj::ENEMYSHOTONE), 0) << "every shot has left the scene";
  }
  std::map<int, int> per_step;
  for (const auto& [id, step] : first_seen) ++per_step[step];
  EXPECT_EQ(per_step, (std::map<int, int>{{1, kLaps}, {121, kLaps}, {241, kLaps}, {361, kLaps}}));
}

}  // namespace
}  // namespace veldra::test
