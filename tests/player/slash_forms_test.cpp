// The first warrior's slash: the change into the slash form and back, the
// mark it leaves, chaining, refusals, the slash's own landings, the bound on
// marks and the shake rest position kept through a quake.
#include <gtest/gtest.h>

#include <string>

#include "play_fixture.hpp"
#include "player/slash.hpp"
#include "roster/slashes.hpp"
#include "stage/objects.hpp"

namespace veldra {
namespace {

using test::placed;

constexpr int kSlashFrames = 6;  // the slash animation's length, so the slash's duration in steps

// The play stage with the slash forms and marks, their sprites sized like the
// warrior's (origin at the feet), and a bare quake controller that shakes nothing.
struct SlashWorld : test::PlayWorld {
  SlashWorld() {
    for (const char* name : {"mercilessslashR", "mercilessslashL", "mercilessaltslashR", "mercilessaltslashL"}) {
      SpriteInfo s;
      s.name = name;
      s.width = 32, s.height = 64, s.xorigin = 16, s.yorigin = 64, s.frames = kSlashFrames;
      s.bbox_left = 8, s.bbox_top = 4, s.bbox_right = 23, s.bbox_bottom = 63;
      assets.sprites.add(s);
    }
    for (const char* s : {"mercmarkR", "mercmarkL", "altmercmarkR", "altmercmarkL"}) sprite(s, 40, 52, 0, 26);
    install_slashes(assets);
    type(stage::CONTROLQUAKE, "CONTROLQUAKE");
  }
  World& stand(double pone = 0, double direc = 1) {
    World& w = play({placed("MAINFLOORSOLID", 0, 500, 40, 1), placed("PLAYERDUMMY", 100, 500)}, pone);
    w.g.direc = direc;
    return w;
  }
  // One step with X held, then X released.
  void slash_once() {
    pad().button[3] = true;
    w().step();
    pad().button[3] = false;
  }
  int type() { return warrior().type; }
  using test::PlayWorld::type;
};

struct FormCase {
  double pone, direc;
  int form, mark, warrior;
};

constexpr FormCase kForms[] = {
    {0, 1, obj::MERCILESSSLASHR, obj::MERCMARKR, obj::MERCILESS},
    {0, -1, obj::MERCILESSSLASHL, obj::MERCMARKL, obj::MERCILESS},
    {1, 1, obj::MERCILESSALTSLASHR, obj::ALTMERCMARKR, obj::MERCILESSALT},
    {1, -1, obj::MERCILESSALTSLASHL, obj::ALTMERCMARKL, obj::MERCILESSALT},
};

TEST(CorePlaySlash, TurnsIntoTheFormOfItsSideLeavesItsMarkAndTurnsBack) {
  for (const FormCase& c : kForms) {
    SlashWorld t;
    World& w = t.stand(c.pone, c.direc);
    const double x = t.warrior().x, y = t.warrior().y;
    t.slash_once();
    ASSERT_EQ(t.type(), c.form) << c.form;
    EXPECT_EQ(w.views[0].follow, c.form);
    EXPECT_EQ(w.g.okswing, 0);
    EXPECT_EQ(w.g.swing, 1);
    ASSERT_EQ(w.count(c.mark), 1) << c.form;
    EXPECT_DOUBLE_EQ(w.first(c.mark)->x, x);
    EXPECT_DOUBLE_EQ(w.first(c.mark)->y, y);
    EXPECT_TRUE(w.types().is_a(c.form, obj::PLAYERDUMMY));  // every read of the player finds the slash

    // What the warrior's creation resets on the way back.
    w.g.hurtme = 0, w.g.okshoot = 0, w.g.enemygothit = 2, w.g.fallndie = 0;
    t.run(kSlashFrames - 2);
    EXPECT_EQ(t.type(), c.form) << "the slash lasts its animation";
    w.step();
    EXPECT_EQ(t.type(), c.warrior) << c.form;
    EXPECT_EQ(w.views[0].follow, c.warrior);
    EXPECT_EQ(w.g.okswing, 1);
    EXPECT_EQ(w.g.swing, 0);
    EXPECT_EQ(w.g.hurtme, 1) << "hurtable again after every slash";
    EXPECT_EQ(w.g.okshoot, 1) << "an unfinished throw cooldown ends";
    EXPECT_EQ(w.g.enemygothit, 0) << "an open stomp chain is dropped";
    EXPECT_EQ(w.count(c.mark), 1) << "the mark stays where the slash made it";
  }
}

TEST(CorePlaySlash, HeldXChainsSlashesTheStepAfterEachEnds) {
  SlashWorld t;
  World& w = t.stand();
  t.pad().button[3] = true;
  for (int slash = 1; slash <= 3; ++slash) {
    w.step();
    EXPECT_EQ(t.type(), obj::MERCILESSSLASHR) << slash;
    EXPECT_EQ(w.count(obj::MERCMARKR), slash);
    t.run(kSlashFrames - 1);
    EXPECT_EQ(t.type(), obj::MERCILESS) << slash;
  }
}

struct RefusalCase {
  const char* what;
  double direc;
  bool hanging, in_air;
  bool throws, slashes;
};

TEST(CorePlaySlash, FacingAndClimbingGateTheAttacks) {
  const RefusalCase cases[] = {
      {"never turned", 0, false, false, false, false},
      {"never turned, in the air", 0, false, true, false, false},
      {"hanging on a climb", 1, true, false, true, false},
      {"in a jump", -1, false, true, true, true},
  };
  for (const RefusalCase& c : cases) {
    SlashWorld t;
    std::vector<PlacedInstance> scene = {placed("PLAYERDUMMY", 100, c.in_air ? 300 : 500)};
    if (!c.in_air) scene.push_back(placed("MAINFLOORSOLID", 0, 500, 40, 1));
    if (c.hanging) scene.push_back(placed("CLIMBZONE", 80, 420, 1, 4));
    World& w = t.play(scene);
    w.g.direc = c.direc;
    t.pad().up = c.hanging;
    t.pad().button[2] = t.pad().button[3] = true;
    w.step();
    EXPECT_EQ(w.exists(obj::WEAPONphoenixballR) || w.exists(obj::WEAPONphoenixballL), c.throws) << c.what;
    EXPECT_EQ(w.types().is_a(t.type(), obj::MERCILESS), !c.slashes) << c.what;
    EXPECT_EQ(w.g.okswing, c.slashes ? 0 : 1) << c.what;
    EXPECT_EQ(w.g.okshoot, c.throws ? 0 : 1) << c.what;
  }
}

struct AirCase {
  const char* what;
  double y, vspeed;
  bool lands;
};

// A slash started in the air goes on under the kept gravity; it lands on a
// jump-through floor only falling onto it, and its landings bank nothing.
TEST(CorePlaySlash, SlashInTheAirLandsOnlyFromAboveAndBanksNothing) {
  const AirCase cases[] = {{"falling onto the floor", 480, 10, true}, {"rising through it", 530, -10, false}};
  for (const AirCase& c : cases) {
    SlashWorld t;
    World& w = t.play({placed("MAINFLOOR", 0, 500, 20, 1), placed("PLAYERDUMMY", 100, 200)});
    w.g.direc = 1;
    t.warrior().y = c.y;
    t.warrior().set_vspeed(c.vspeed);
    w.g.jumpok = 0, w.g.jump = 1, w.g.newcomboscore = 500, w.g.enemygothit = 3;
    w.score = 0;
    t.slash_once();
    ASSERT_EQ(t.type(), obj::MERCILESSSLASHR) << c.what;
    t.warrior().alarm[3] = -1;
    w.step();
    w.step();
    EXPECT_EQ(t.type(), obj::MERCILESSSLASHR) << c.what;
    EXPECT_EQ(t.warrior().y == 500 && t.warrior().vspeed() == 0, c.lands) << c.what;
    EXPECT_EQ(w.g.jumpok, 1) << c.what << ": every contact re-arms the jump";
    EXPECT_EQ(w.g.jump, 0) << c.what;
    EXPECT_EQ(w.score, 0) << c.what;
    EXPECT_EQ(w.g.newcomboscore, 500) << c.what;
    EXPECT_EQ(t.warrior().alarm[3], -1) << c.what << ": no combo timer";
  }
}

// A slash that comes in with the warrior's animation stopped (hanging still,
// then letting go) still plays and ends.
TEST(CorePlaySlash, StartsFromTheFirstFrameWhateverTheWarriorShowed) {
  SlashWorld t;
  World& w = t.stand();
  t.warrior().image_speed = 0;
  t.warrior().image_index = 3;
  t.slash_once();
  EXPECT_DOUBLE_EQ(t.warrior().image_index, 1);
  t.run(kSlashFrames - 1);
  EXPECT_EQ(t.type(), obj::MERCILESS);
  (void)w;
}

// Chained slashes in one place would leave a mark each for ever; the oldest
// go past the limit, and marks of other types are left alone.
TEST(CorePlaySlash, MarksAreBoundedOldestFirst) {
  SlashWorld t;
  World& w = t.stand();
  const int other_id = w.create(obj::ALTMERCMARKR, 50, 500)->id;
  t.pad().button[3] = true;
  w.step();
  const int first_mark = w.first(obj::MERCMARKR)->id;
  int newest = first_mark;
  for (int i = 1; i < kMarkLimit + 5; ++i) {
    t.run(kSlashFrames);
    w.for_each(obj::MERCMARKR, [&](Instance& m) { newest = std::max(newest, m.id); });
  }
  EXPECT_EQ(w.count(obj::MERCMARKR), kMarkLimit);
  EXPECT_GT(w.first(obj::MERCMARKR)->id, first_mark);
  bool newest_kept = false;
  w.for_each(obj::MERCMARKR, [&](Instance& m) { newest_kept |= m.id == newest; });
  EXPECT_TRUE(newest_kept);
  ASSERT_EQ(w.count(obj::ALTMERCMARKR), 1);
  EXPECT_EQ(w.first(obj::ALTMERCMARKR)->id, other_id);
}

struct ShakeCase {
  const char* what;
  bool quake;
  double stored_x, stored_y;
};

// The rest position is stored by every creation of a warrior form, but never
// while a quake is shaking the port.
TEST(CorePlaySlash, ShakeRestIsStoredOnlyWhileNoQuakeRuns) {
  const ShakeCase cases[] = {{"no quake", false, 20, 15}, {"during a quake", true, 7, 9}};
  for (const ShakeCase& c : cases) {
    SlashWorld t;
    World& w = t.stand();
    w.g.defaultshake_x = 7, w.g.defaultshake_y = 9;
    if (c.quake) w.create(stage::CONTROLQUAKE, 0, 0);
    w.views[0].port_x = 20, w.views[0].port_y = 15;
    t.slash_once();
    t.run(kSlashFrames - 1);
    ASSERT_EQ(t.type(), obj::MERCILESS) << c.what;
    EXPECT_DOUBLE_EQ(w.g.defaultshake_x, c.stored_x) << c.what;
    EXPECT_DOUBLE_EQ(w.g.defaultshake_y, c.stored_y) << c.what;
  }
}

}  // namespace
}  // namespace veldra
