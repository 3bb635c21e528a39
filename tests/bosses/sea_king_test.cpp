// The Sea King: its row through the pattern's harness, its pulse, its
// volley sequence and bands, its facing along path 5, and the volleys'
// shots ending in the scene.
#include <gtest/gtest.h>

#include <cmath>

#include "boss_harness.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/sea_king.hpp"
#include "flier_world.hpp"

namespace veldra::test {
namespace {

const boss::BossRow& kDeo = boss::rows::kSeaKing;

class SeaKingPattern : public ::testing::TestWithParam<PatternCase> {};
TEST_P(SeaKingPattern, OneFrameOfTheEventLeavesWhatTheRowSays) { expect_pattern_case(GetParam()); }

// Weapon hits laugh and restore by alarm 0; the body's by alarm 3; the
// weapon kill is quiet (no growl: the harness counts none either way).
INSTANTIATE_TEST_SUITE_P(Row, SeaKingPattern, ::testing::Values(
    PatternCase{"weapon, open", &kDeo, 2, 1, Event::Weapon, 1, 811, 1, 0, 0, 1000, false, false, "EVILLAUGH"},
    PatternCase{"weapon, closed", &kDeo, 2, 0, Event::Weapon, 1, 815, 2, 0, -1, 0, true, false, nullptr},
    PatternCase{"weapon at 0, closed", &kDeo, 0, 0, Event::Weapon, 1, 821, 0, -1, -1, 0, false, true, nullptr},
    PatternCase{"weapon below 0", &kDeo, -1, 1, Event::Weapon, 1, 811, -1, 1, -1, 0, false, false, nullptr},
    PatternCase{"stomp, open", &kDeo, 2, 1, Event::Stomp, 1, 811, 1, 0, 3, 1000, false, false, "ZOMBIEONE"},
    PatternCase{"side, open", &kDeo, 2, 1, Event::Side, -1, 811, 2, 0, 3, 0, false, false, "HEEAHH"},
    PatternCase{"side at 0", &kDeo, 0, 0, Event::Side, 1, 811, 0, -1, -1, 0, false, true, nullptr}));

struct SeaKingWorld : FlierWorld {
  explicit SeaKingWorld(Shots shots = StandInShots)
      : FlierWorld(boss::install_sea_king, kDeo, {"kingofseasR", "kingofseasL", "kingofseasattackL", "kingofseasattackR"},
                   {std::string(boss::kSeaKingPath)}, shots) {}
  Instance& king(double x = 300, double y = 1000) { return *w->create(obj::DEO, x, y); }
};

int explosives(const BossHarness& h) {
  int n = 0;
  for (const std::string& s : h.plays()) n += s == "EXPLOSIVES";
  return n;
}

// Pulses at steps 10, 110, 410 and 510: faded, full, faded, full; each one
// plays its sound and leaves one explosion at the Sea King.
TEST(SeaKing, ThePulseFadesAt10And410AndComesBackAt110And510) {
  SeaKingWorld k;
  World& w = k.start(1920, 1760);
  Instance& deo = k.king();
  struct Pulse {
    int step;
    double alpha;
  };
  const Pulse pulses[] = {{10, boss::kFadedAlpha}, {110, 1}, {410, boss::kFadedAlpha}, {510, 1}};
  int frame = 0, explosions = 0;
  for (const Pulse& p : pulses) {
    k.h.run(p.step - 1 - frame);
    const double before = deo.image_alpha;
    k.h.run(1);
    frame = p.step;
    SCOPED_TRACE(p.step);
    EXPECT_NE(before, p.alpha);
    EXPECT_EQ(deo.image_alpha, p.alpha);
    EXPECT_EQ(explosives(k.h), 1);
    EXPECT_EQ(w.count(stage::EXPLODETOPLAYER), ++explosions);
  }
}

struct MomentCase {
  int moment;
  bool volley;
  const char* sprite;  // shown after the moment, while the Sea King climbs or dives
};
class SeaKingMoments : public ::testing::TestWithParam<MomentCase> {};

// Each moment, run on a Sea King that is neither sideways nor on a path.
TEST_P(SeaKingMoments, EachMomentFiresItsVolleyAndShowsItsSprite) {
  const MomentCase& m = GetParam();
  SeaKingWorld k;
  World& w = k.start(1920, 1760);
  Instance& deo = k.king();
  deo.path.path = -1;
  deo.timeline.running = false;
  deo.set_motion(90, 0.001);
  w.set_sprite(deo, "kingofseasR");
  w.create(obj::PLAYERDUMMY, 200, 1100);
  const TimelineDef* def = w.assets.timelines.get(boss::kVolleyTimeline);
  ASSERT_EQ(def->moments.size(), 5u);
  EXPECT_EQ(def->moments[static_cast<size_t>(m.moment)].time, boss::kVolleyMoments[static_cast<size_t>(m.moment)]);
  Ctx c{w, deo, nullptr, w.g};
  def->moments[static_cast<size_t>(m.moment)].run(c);
  EXPECT_EQ(w.count(obj::SEAKINGSHOT), m.volley ? 1 : 0);
  EXPECT_EQ(w.count(obj::ENEMYSHOTTWO), m.volley ? 1 : 0);
  EXPECT_EQ(w.count(stage::BLSKULLS), m.volley ? 1 : 0);
  EXPECT_EQ(k.sprite_of(deo), m.sprite);
}
INSTANTIATE_TEST_SUITE_P(Timeline24, SeaKingMoments,
                         ::testing::Values(MomentCase{0, true, "kingofseasattackL"}, MomentCase{1, false, "kingofseasR"},
                                           MomentCase{2, true, "kingofseasattackL"}, MomentCase{3, false, "kingofseasL"},
                                           MomentCase{4, true, "kingofseasattackL"}));

// Seeded volleys: every shot at a whole point of its band with its motion;
// over many volleys the draws reach both ends of each band; one skull under
// the player, none with no player.
TEST(SeaKing, VolleysComeFromTheirBandsWithASkullUnderThePlayer) {
  for (bool player : {true, false}) {
    SeaKingWorld k;
    World& w = k.start(1920, 1760);
    Instance& deo = k.king();
    deo.path.path = -1;
    deo.timeline.running = false;
    if (player) w.create(obj::PLAYERDUMMY, 150, 1100);
    const Handler volley = w.assets.timelines.get(boss::kVolleyTimeline)->moments[0].run;
    struct Band {
      int type, x0, x1, y0, y1;
      double direction;
      int lo_x = 99999, hi_x = -1;
    } bands[] = {{obj::SEAKINGSHOT, 100, 700, 1200, 1700, 220}, {obj::ENEMYSHOTTWO, 1330, 1900, 1200, 1700, 200}};
    for (int n = 0; n < 3000; ++n) {
      Ctx c{w, deo, nullptr, w.g};
      volley(c);
      for (Band& b : bands) {
        Instance& s = *w.first(b.type);
        ASSERT_EQ(s.x, std::floor(s.x));
        ASSERT_EQ(s.y, std::floor(s.y));
        ASSERT_GE(s.x, b.x0);
        ASSERT_LE(s.x, b.x1);
        ASSERT_GE(s.y, b.y0);
        ASSERT_LE(s.y, b.y1);
        ASSERT_NEAR(s.speed(), 12, 1e-9);
        ASSERT_NEAR(s.direction(), b.direction, 1e-9);
        b.lo_x = std::min(b.lo_x, static_cast<int>(s.x));
        b.hi_x = std::max(b.hi_x, static_cast<int>(s.x));
        w.destroy(s);
      }
      if (player) {
        const Instance& skull = *w.first(stage::BLSKULLS);
        ASSERT_EQ(skull.x, 150);
        ASSERT_EQ(skull.y, 1100 + boss::kSkullBelow);
        ASSERT_NEAR(skull.vspeed(), -12, 1e-9);
        w.destroy(*w.first(stage::BLSKULLS));
      }
      ASSERT_EQ(w.count(stage::BLSKULLS), 0);
      k.h.run(1);  // the destroyed go at the frame's end
    }
    for (const Band& b : bands) {
      EXPECT_EQ(b.lo_x, b.x0);
      EXPECT_EQ(b.hi_x, b.x1);
    }
  }
}

// Path 5 gives the Sea King its heading: sideways it faces that way, on the
// hump it keeps the volley's attack sprite.
TEST(SeaKing, PathFiveSetsItsFacingAndLetsTheAttackSpriteShowOnTheHump) {
  SeaKingWorld k;
  k.start(1920, 1760);
  Instance& deo = k.king(300, 1000);
  const PathDef path = shipped_path(std::string(boss::kSeaKingPath));
  const int lap = static_cast<int>(std::lround(2 * path.length() / boss::kSeaKingPathSpeed));
  bool attack_shown_on_hump = false, right = false, left = false;
  for (int n = 0; n < 20 * lap; ++n) {
    k.h.run(1);
    const std::string s = k.sprite_of(deo);
    const double d = deo.direction();
    if (d == 0) right = right || s == "kingofseasR";
    if (d == 180) left = left || s == "kingofseasL";
    if (deo.y < 1000) attack_shown_on_hump = attack_shown_on_hump || s == "kingofseasattackL";
  }
  EXPECT_TRUE(right);
  EXPECT_TRUE(left);
  EXPECT_TRUE(attack_shown_on_hump);
}

// With the real shot table: after 20 laps of the volley sequence every shot
// made has ended by its own row (off the scene), none lingers.
TEST(SeaKing, TheVolleysShotsAllLeaveTheScene) {
  SeaKingWorld k(FlierWorld::RealShots);
  World& w = k.start(1920, 1760);
  Instance& deo = k.king(300, 1000);
  int most = 0;
  for (int n = 0; n < 20 * 201; ++n) {
    k.h.run(1);
    most = std::max(most, w.count(obj::SEAKINGSHOT) + w.count(obj::ENEMYSHOTTWO));
  }
  EXPECT_LE(most, 6) << "at most the last lap's volleys in flight";
  w.destroy(deo);
  k.h.run(300);
  EXPECT_EQ(w.count(obj::SEAKINGSHOT) + w.count(obj::ENEMYSHOTTWO), 0);
}

}  // namespace
}  // namespace veldra::test
