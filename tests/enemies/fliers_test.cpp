// The fliers and spawners in their real types and art, on tiny stages: a
// plain stand-in player, the solid floor under its number, the bats' shipped
// path, and stand-ins for the red-water biters that the piranha spawner
// releases.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/load_assets.hpp"
#include "enemies/flier_rows.hpp"
#include "enemies/fliers.hpp"
#include "stage/stage_fixture.hpp"
#include "support/shipped_kit.hpp"

namespace veldra {
namespace {

using flier::kDrifters;
using flier::kPathFliers;
using flier::kSpawners;
using flier::kSwoopers;

// A creation of its own, which a release must override.
void biter_swims_right(Ctx& c) { c.self.set_motion(0, 3); }

// The constructor fills the sprite table from the shared kit, defines the two biters with the
// warrior's sprite, loads the path file and then installs the fliers. The helpers below reach the
// world through w, so a test calls stage() before it uses them.
struct FlierWorld : test::StageFixture {
  FlierWorld() {
    test::shipped_kit().fill_table(tw.assets.sprites);
    tw.type(obj::BBITEL, "BBITEL").sprite("warrior").on(Ev::Create, biter_swims_right);
    tw.type(obj::BBITER, "BBITER").sprite("warrior").on(Ev::Create, biter_swims_right);
    std::ifstream file(std::string(VELDRA_SOURCE_ASSETS) + "/paths/fliers.json");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> problems;
    load_paths(tw.assets.paths, text.str(), "paths/fliers.json", problems);
    // A bad path file marks the test as failed but lets it run on; gtest's ASSERT macros return
    // from the function and cannot be used in a constructor.
    for (const auto& p : problems) ADD_FAILURE() << p;
    install_fliers(tw.assets);
  }
  World& stage(double width = 3000, double height = 1000, uint64_t seed = 7) { return start(width, height, seed); }
  Instance& player(double x, double y) {
    Instance& p = *w->create(obj::PLAYERDUMMY, x, y);
    w->sync(p);
    return p;
  }
  // The player's box at (dx, dy) from the flier's box.
  void move_to_band(Instance& p, const Instance& f, double dx, double dy) {
    const Box b = w->box_of(f);
    p.x = b.left + dx;
    p.y = b.top + dy;
    w->sync(p);
  }
  Instance& still(int type, double x, double y) {
    Instance& f = *w->create(type, x, y);
    // Set after creation, so that it also clears a motion the type gives itself.
    f.set_motion(0, 0);
    return f;
  }
  const std::string& sprite_name(const Instance& i) { return w->sprites()[i.sprite].name; }
};

// --- spawners ---

TEST(Spawners, ReleaseTheirFlocksInOrderAroundThePlayerThenSendThemLeftAt12) {
  for (const flier::Spawner& r : kSpawners) {
    SCOPED_TRACE(r.name);
    FlierWorld t;
    World& w = t.stage(3000, 1000, 11);
    // The player has to stand before the spawner is created: the flock comes out during create()
    // and takes its heights from the player.
    const Instance& p = t.player(400, 700.5);
    const Instance& spawner = *w.create(r.number, 100, 100);
    // kSceneWidth in a row is a marker and not a distance; it resolves to the width of this stage,
    // 3000.
    const int x_to = r.x_to == flier::kSceneWidth ? 3000 : r.x_to;
    // Whatever is in the world besides the player and the spawner counts as released, in instance
    // order, which the loop below matches against the rows.
    std::vector<const Instance*> released;
    for (const Instance* i : w.instances())
      if (i != &p && i != &spawner) released.push_back(i);
    size_t at = 0;
    bool beyond_the_scene = false;
    for (const flier::Release& rel : r.releases)
      for (int n = 0; n < rel.count; ++n, ++at) {
        // Stops before the index runs past the end when the flock is short; the size check after
        // the loop catches a flock that is too large.
        ASSERT_LT(at, released.size()) << "too few released";
        const Instance& f = *released[at];
        EXPECT_EQ(f.type, rel.type) << "released in order";
        EXPECT_GE(f.x, 0);
        EXPECT_LE(f.x, x_to);
        EXPECT_EQ(f.x, std::floor(f.x)) << "whole numbers";
        EXPECT_GE(f.y - p.y, r.y_from);
        EXPECT_LE(f.y - p.y, r.y_to);
        EXPECT_DOUBLE_EQ(f.speed(), 12) << "over its own creation's motion";
        EXPECT_DOUBLE_EQ(f.direction(), 180);
        beyond_the_scene |= f.x > 3000;
      }
    EXPECT_EQ(released.size(), at) << "no more than the table's";
    // This must hold both ways. A row reaching to 20000 needs at least one x above 3000, which
    // rests on what seed 11 draws, while the other rows must stay inside the scene.
    EXPECT_EQ(beyond_the_scene, r.x_to == 20000) << "the fixed range reaches past a narrow scene";
    EXPECT_FALSE(spawner.visible && !r.pushes) << "a spawner that only releases is not seen";
  }
}

// The release is tried once, at creation. The count of two is the spawner and the late player, so
// a player who turns up afterwards does not set it off.
TEST(Spawners, WithNoPlayerYetReleaseNothing) {
  for (const flier::Spawner& r : kSpawners) {
    SCOPED_TRACE(r.name);
    FlierWorld t;
    World& w = t.stage();
    w.create(r.number, 100, 100);
    t.player(400, 700);  // placed after the spawner
    EXPECT_EQ(w.instances().size(), 2u);
    t.run(2);
  }
}

TEST(Spawners, TheSameSeedReleasesTheSameFlock) {
  auto flock = [](uint64_t seed) {
    FlierWorld t;
    World& w = t.stage(3000, 1000, seed);
    t.player(400, 700);
    w.create(obj::BIRDCREATE, 0, 0);
    std::vector<std::pair<double, double>> at;
    for (const Instance* i : w.instances())
      if (i->type == obj::PARADISEBIRD) at.emplace_back(i->x, i->y);
    return at;
  };
  EXPECT_EQ(flock(5), flock(5));
  // A different seed must change the positions. This also rules out two empty flocks, which would
  // pass the comparison above.
  EXPECT_NE(flock(5), flock(6));
}

TEST(Spawners, TheSnowSpawnerPushesATouchingPlayerLeftEveryStep) {
  FlierWorld t;
  World& w = t.stage();
  Instance& p = t.player(1000, 500);
  const Instance& gust = *w.create(obj::SNOWFLYCREATE, 990, 480);
  EXPECT_TRUE(gust.visible);
  // The spawner has already released its flock on creation; it is cleared away so that just the
  // gust acts on the player.
  for (const flier::Spawner& r : kSpawners) w.for_each(r.releases[0].type, [&](Instance& f) { w.destroy(f); });
  // Position and motion are reset before each step. Otherwise the first push would still show in
  // the later checks, and the player would be carried out of the gust.
  for (int step = 0; step < 3; ++step) {
    p.x = 1000;
    p.set_motion(90, 3);
    w.sync(p);
    w.step();
    EXPECT_DOUBLE_EQ(p.speed(), 10);
    EXPECT_DOUBLE_EQ(p.direction(), 180);
  }
  p.x = 1400;  // out of the gust
  p.set_motion(90, 3);
  w.sync(p);
  w.step();
  EXPECT_DOUBLE_EQ(p.direction(), 90);
}

// --- drifters and released fliers ---

TEST(Drifters, LeavingTheSceneByTheirRows) {
  struct Case {
    int type;
    double x, y;
    bool gone;
    const char* what;
  };
  const Case cases[] = {
      {obj::PARADISEBIRD, 2100, 300, true, "right of a narrow scene"},
      {obj::PARADISEBIRD, 500, -200, true, "above the top"},
      {obj::PARADISEBIRD, 500, 300, false, "inside"},
      {obj::DRAGONLEFT, 2100, 300, true, "right of a narrow scene"},
      {obj::DRAGONLEFT, 500, -200, true, "above the top"},
      {obj::SNOWFLY, 2100, 300, false, "flies on outside"},
      {obj::DOVEFLY, 2100, 300, false, "flies on outside"},
      {obj::SOLDIERFLY, 500, -200, false, "flies on outside"},
      {obj::SOLDIERFLYTWO, -400, 300, false, "flies on outside"},
      {obj::AVIARY, -400, 300, false, "flies on outside"},
      {obj::VULTURE, 2100, 300, false, "flies on outside"},
      {obj::BATHEMOTHL, 500, -200, false, "flies on outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.what);
    FlierWorld t;
    World& w = t.stage(2000, 1000);
    // One step at 12 to the left does not change which side of an edge a case is on: 2100 becomes
    // 2088, still right of the 2000 wide scene, and 500 becomes 488, still inside. No player is
    // placed, so the swoopers among them have nothing to aim at.
    w.create_moving(c.type, c.x, c.y, 12, 180);
    w.step();
    EXPECT_EQ(w.exists(c.type), !c.gone);
  }
}

TEST(Drifters, TheGhostDriftsLeftAt4AndComesBackInAtTheRight) {
  FlierWorld t;
  World& w = t.stage(2000, 1000);
  Instance& ghost = *w.create(obj::GHOSTLEFT, 10, 300);
  EXPECT_DOUBLE_EQ(ghost.speed(), 4);
  EXPECT_DOUBLE_EQ(ghost.direction(), 180);
  const double width = w.box_of(ghost).right - w.box_of(ghost).left;
  // Enough steps for the whole box to pass the left edge, plus one for the fraction cut off. For a
  // width of 64 that is 74 / 4 = 18, plus 1: 19 steps, or 76 px. The 4 px of slack in the check
  // below allow for one step of drift after the return.
  t.run(static_cast<int>((10 + width) / 4) + 1);
  ASSERT_TRUE(w.exists(obj::GHOSTLEFT));
  EXPECT_GT(ghost.x, 2000 - width - 4) << "at the right edge";
  EXPECT_LT(ghost.x, 2000);
  EXPECT_DOUBLE_EQ(ghost.speed(), 4) << "still drifting";
}

TEST(Drifters, TheCallersCallInEveryEndStepWhileThePlayerStaysInTheirBand) {
  for (const flier::Drifter& r : kDrifters) {
    if (!r.call) continue;
    SCOPED_TRACE(r.name);
    FlierWorld t;
    World& w = t.stage();
    Instance& f = t.still(r.number, 1000, 400);
    Instance& p = t.player(0, 0);
    const std::string call = std::string("play:") + r.call;
    for (int step = 0; step < 3; ++step) {
      t.move_to_band(p, f, flier::kCallDx, flier::kCallDy);
      w.step();
      EXPECT_TRUE(t.heard(call)) << "step " << step;
    }
    // The same call sounded in the three steps before, so this check depends on heard() answering
    // for the latest step alone.
    t.move_to_band(p, f, 300, 1);
    w.step();
    EXPECT_FALSE(t.heard(call)) << "out of the band";
  }
}

TEST(Drifters, TheReleasedOnesHaveNoMotionOfTheirOwn) {
  for (const flier::Drifter& r : kDrifters) {
    SCOPED_TRACE(r.name);
    FlierWorld t;
    World& w = t.stage();
    const Instance& f = *w.create(r.number, 1000, 400);
    // A leftward of 0 marks a flier whose motion comes from whoever releases it; its direction is
    // then left unchecked.
    EXPECT_DOUBLE_EQ(f.speed(), r.leftward);
    if (r.leftward > 0) {
      EXPECT_DOUBLE_EQ(f.direction(), 180);
    }
  }
}

// --- swoopers ---

TEST(Swoopers, SteerAtThePlayerAt10ThroughTheirBandsAndFlyOnOutOfThem) {
  struct Case {
    int type;
    double dx, dy;  // where the player's box stands from the swooper's
    bool swoops;
    const char* sprite;  // shown after the step
  };
  // The rows that do not swoop must keep the motion of 3 at 90 set below. A null sprite leaves the
  // picture unchecked.
  const Case cases[] = {
      {obj::AVIARY, -200, 0, true, "CrowFlyL"},
      {obj::AVIARY, 200, 0, true, "CrowFlyR"},
      {obj::AVIARY, 0, 300, false, nullptr},
      {obj::VULTURE, -100, 240, true, "vulturefly"},
      {obj::VULTURE, 100, 240, false, "vulture"},
      {obj::VULTURE, -200, 0, false, "vulture"},
      {obj::BATHEMOTHL, -200, 50, true, "bathemothL"},
      {obj::BATHEMOTHL, 200, 50, false, "bathemothL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
    FlierWorld t;
    World& w = t.stage();
    Instance& f = *w.create(c.type, 1000, 400);
    f.set_motion(90, 3);  // the scene's motion
    Instance& p = t.player(0, 0);
    t.move_to_band(p, f, c.dx, c.dy);
    // Taken before the step, because the step moves the flier and the aim has to be compared with
    // where things stood.
    const double px = p.x, py = p.y, fx = f.x, fy = f.y;
    w.step();
    if (c.swoops) {
      EXPECT_DOUBLE_EQ(f.speed(), 10);
      // Toward the player, give or take the 3 px the scene's motion moved it first.
      const double to_player = std::atan2(-(py - fy), px - fx) * 180 / M_PI;  // y grows down
      // atan2 answers from -180 to 180 and directions run from 0 to 360, hence the turn added. A
      // player 100 left of and 240 below the flier gives -112.6, which becomes 247.4. At 200 px,
      // the 3 px moved beforehand shift the aim by about 0.9 degrees, within the 2 allowed.
      EXPECT_NEAR(f.direction(), std::fmod(to_player + 360, 360), 2);
    } else {
      EXPECT_DOUBLE_EQ(f.speed(), 3);
      EXPECT_DOUBLE_EQ(f.direction(), 90);
    }
    if (c.sprite) {
      EXPECT_EQ(t.sprite_name(f), c.sprite);
    }
  }
}

TEST(Swoopers, TheCrowsLeftBandWinsWhenThePlayerIsInBoth) {
  FlierWorld t;
  World& w = t.stage();
  Instance& f = t.still(obj::AVIARY, 1000, 400);
  Instance& p = t.player(0, 0);
  // Starting 200 px left of the crow's box, the player reaches 280 px to its right, past the 200
  // at which the right band answers.
  p.image_xscale = 30;  // 480 px: in both bands at once
  t.move_to_band(p, f, -200, 0);
  w.step();
  EXPECT_EQ(t.sprite_name(f), "CrowFlyL");
}

TEST(Swoopers, WithNoPlayerTheyKeepTheSceneMotionAndOnceLaunchedFlyOn) {
  FlierWorld t;
  World& w = t.stage();
  Instance& f = *w.create(obj::AVIARY, 1000, 400);
  f.set_motion(0, 2);
  t.run(3);
  EXPECT_DOUBLE_EQ(f.speed(), 2);
  Instance& p = t.player(0, 0);
  t.move_to_band(p, f, 200, 0);
  w.step();
  // Kept from the launching step; with the player destroyed next, a later change of direction
  // could not come from aiming.
  const double launched = f.direction();
  w.destroy(p);
  t.run(5);
  EXPECT_DOUBLE_EQ(f.speed(), 10);
  EXPECT_DOUBLE_EQ(f.direction(), launched);
}

TEST(Swoopers, TheCrowShowsItsLeftPerchAtSceneStartOneTimeInTwo) {
  int left = 0;
  const int runs = 40;
  for (int seed = 1; seed <= runs; ++seed) {
    FlierWorld t;
    SceneDef s;
    s.name = "CROWS";
    s.instances.push_back(test::placed("AVIARY", 100, 100));
    // The crow is placed by the scene itself, not by create(), since the perch is picked as the
    // scene starts.
    World& w = t.tw.start(std::move(s), static_cast<uint64_t>(seed));
    const std::string& name = w.sprites()[w.first(obj::AVIARY)->sprite].name;
    EXPECT_TRUE(name == "CrowL" || name == "CrowR") << name;
    left += name == "CrowL";
  }
  // Both perches must turn up in the 40 runs; the share of each is not measured. The seeds are
  // fixed, so the outcome repeats.
  EXPECT_GT(left, 0);
  EXPECT_LT(left, runs);
}

TEST(Swoopers, TheBatLandsOnASolidFloor) {
  FlierWorld t;
  World& w = t.stage();
  Instance& floor = *w.create(obj::MAINFLOORSOLID, 800, 600);
  w.sync(floor);
  Instance& bat = *w.create(obj::BATHEMOTHL, 1000, 500);
  bat.set_motion(270, 7);
  // Unhindered, 20 steps at 7 would take the bat 140 px down, past the floor 100 px below its
  // position. The tolerance of 1 px is smaller than a step, so stopping a whole step short would
  // fail.
  t.run(20);
  EXPECT_DOUBLE_EQ(bat.vspeed(), 0);
  EXPECT_NEAR(w.box_of(bat).bottom, 600, 1) << "down to contact";
}

// --- path fliers ---

TEST(PathFliers, FlyThePathAt6BothWaysForeverDifferingOnlyInTint) {
  for (const flier::PathFlier& r : kPathFliers) {
    SCOPED_TRACE(r.name);
    FlierWorld t;
    World& w = t.stage(8000, 1000);
    Instance& bat = *w.create(r.number, 50, 50);
    EXPECT_EQ(bat.image_blend, r.tint);
    EXPECT_EQ(bat.image_alpha, 1);
    EXPECT_EQ(t.sprite_name(bat), "eyebatz");
    const PathDef& path = *w.assets.paths.get(bat.path.path);
    EXPECT_EQ(path.name, flier::kPathName);
    EXPECT_TRUE(bat.path.absolute);
    EXPECT_DOUBLE_EQ(bat.path.speed, 6);
    w.step();
    // The bat was created at (50, 50), so being within one step of 6 from the path's first point
    // shows that the path is not shifted to where the bat was made.
    EXPECT_NEAR(bat.x, path.points.front().x, 6.01) << "in scene positions";
    EXPECT_NEAR(bat.y, path.points.front().y, 6.01);
    // The division drops its fraction and 2 steps are added, so each run goes past an end. A path
    // of 1000 px gives 168 steps, or 1008 px; with the step above, both runs together cover 2022
    // px, just past the 2000 of a round trip.
    const int one_way = static_cast<int>(path.length() / 6) + 2;
    t.run(one_way);
    EXPECT_LT(bat.path.speed, 0) << "reversed at the far end";
    t.run(one_way);
    EXPECT_GT(bat.path.speed, 0) << "and again at the start";
  }
  EXPECT_EQ(kPathFliers[0].tint, flier::kOwnColours);
}

// --- art ---

TEST(FlierArt, EverySpriteHasARecipeAndLeftTwinsMirrorTheRight) {
  std::vector<std::string> names;
  for (const auto& r : kSwoopers) {
    names.push_back(r.sprite);
    for (const auto& b : r.bands)
      if (b.sprite) names.push_back(b.sprite);
    if (r.perched_sprite) names.push_back(r.perched_sprite);
  }
  for (const auto& r : kDrifters) names.push_back(r.sprite);
  for (const auto& r : kSpawners) names.push_back(r.sprite);
  names.push_back("eyebatz");
  const SpriteKit& kit = test::shipped_kit();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(kit.has(name));
    // The last letter alone decides: a listed name ending in a capital L needs a twin ending in R,
    // as CrowFlyL needs CrowFlyR.
    if (name.back() != 'L') continue;
    const std::string right = name.substr(0, name.size() - 1) + "R";
    ASSERT_TRUE(kit.has(right));
    const SpriteImage* l = kit.image(name);
    const SpriteImage* rt = kit.image(right);
    ASSERT_TRUE(l && rt);
    // The mirrored column below is counted from the right image's width, so the widths must agree
    // before pixels are read. With 32 columns, column 0 pairs with 31.
    ASSERT_EQ(l->width, rt->width);
    for (int y = 0; y < rt->height; ++y)
      for (int x = 0; x < rt->width; ++x) ASSERT_EQ(*rt->pixel(0, x, y), *l->pixel(0, rt->width - 1 - x, y));
  }
}

}  // namespace
}  // namespace veldra
