// Floor pieces, moving platforms, the raft and the stage creatures on small stages.
#include <gtest/gtest.h>

#include "../player/play_fixture.hpp"

namespace veldra {
namespace {

using test::placed;

// Plays small scenes and checks how floors, platforms, the raft and the stage creatures move, turn
// and carry a warrior. A test hands play() a list of instances placed by type name, fetches the
// ones it watches with first(), and advances time one step() at a time. Tests that loop over cases
// build a new PlayWorld for each, so no speed or contact count reaches the next case.
TEST(CorePlayFloors, OnlyTheSolidFloorsAreSolidAndMarkersAreInvisible) {
  test::PlayWorld t;
  t.play({});
  const Registry& r = t.assets.types;
  EXPECT_TRUE(r[obj::MAINFLOORSOLID].solid);
  for (int n : {obj::MAINFLOOR, obj::LEDGEFLOOR, obj::LEDGEFLOORTWO, obj::MOVINGFLOOR, obj::CLIMBZONE, obj::SPRINGPAD,
                obj::GODWATERS, obj::TURNLEFTMARK, obj::RIVERMOVINGFLOOR, obj::TURTLEGOD})
    EXPECT_FALSE(r[n].solid) << r.name_of(n);
  for (int n : {obj::TURNLEFTMARK, obj::TURNRIGHTMARK, obj::ENEMYWALL, obj::STOPMARKER, obj::SMASHSTOPMARK})
    EXPECT_FALSE(r[n].visible) << r.name_of(n);
  // The moving platforms count as MOVINGFLOOR, so the warriors ride them.
  for (int n : {obj::HMOVLIGHTFLOOR, obj::ICEEMOVPLATFORM, obj::VMOVLIGHTFLOOR, obj::VERTGLACIER, obj::VMOVINGFLOOR})
    EXPECT_TRUE(r.is_a(n, obj::MOVINGFLOOR)) << r.name_of(n);
}

// The collapsing floor counts contact steps, spread or not, and falls at the twentieth.
TEST(CorePlayFloors, JadeFloorFallsAtTheTwentiethContactStep) {
  test::PlayWorld t;
  World& w = t.play({placed("JADEFLOOROBJ", 60, 500), placed("PLAYERDUMMY", 100, 300)});
  Instance& floor = *w.first(obj::JADEFLOOROBJ);
  Instance& s = t.warrior();
  // Puts the warrior back at the same spot, 5 below the floor's y, with no vertical speed before
  // each step. Without this reset the floor or gravity could move it, and n steps would not be n
  // contacts.
  auto contact_steps = [&](int n) {
    for (int i = 0; i < n; ++i) {
      s.x = 100, s.y = 505;
      s.set_vspeed(0);
      w.step();
    }
  };
  contact_steps(12);
  s.x = 1000;  // away for a while
  for (int i = 0; i < 5; ++i) w.step();
  contact_steps(7);
  // 12 + 7 = 19 contacts so far. The five steps spent away neither add to the count nor clear it,
  // so one more contact must start the fall.
  EXPECT_EQ(floor.speed(), 0);
  contact_steps(1);
  EXPECT_EQ(floor.vspeed(), 15);
  EXPECT_EQ(floor.direction(), 270);
}

TEST(CorePlayFloors, PlatformsTurnOnTheirMarkers) {
  struct Case {
    const char* type;
    const char* marker;
    double before, after;  // horizontal speed
  };
  // A marker does not act alike on every platform: the light floor turns at either one, while the
  // ice platform turns at TURNLEFTMARK and passes TURNRIGHTMARK at an unchanged 6.
  const Case cases[] = {
      {"HMOVLIGHTFLOOR", "TURNLEFTMARK", 6.5, -6.5},  {"HMOVLIGHTFLOOR", "TURNRIGHTMARK", 6.5, -6.5},
      {"ICEEMOVPLATFORM", "TURNLEFTMARK", 6, -6},     {"ICEEMOVPLATFORM", "TURNRIGHTMARK", 6, 6},
      {"TURTLEGOD", "TURNLEFTMARK", 6, -6},           {"AQUAFISH", "TURNLEFTMARK", 8, -8},
  };
  for (const Case& c : cases) {
    test::PlayWorld t;
    World& w = t.play({placed(c.type, 100, 500), placed(c.marker, 220, 480)});
    Instance& p = *w.first(w.types().number_of(c.type));
    EXPECT_EQ(p.hspeed(), c.before) << c.type;
    // Stops at the first change of speed, before a platform still on the marker can reverse again.
    // In the row that expects no change all 40 steps run, 240 pixels from x 100, which takes the
    // platform well past the marker at 220.
    for (int i = 0; i < 40 && p.hspeed() == c.before; ++i) w.step();
    EXPECT_EQ(p.hspeed(), c.after) << c.type << " at " << c.marker;
  }
}

TEST(CorePlayFloors, PlatformStillOnAMarkerReversesAgain) {
  test::PlayWorld t;
  World& w = t.play({placed("HMOVLIGHTFLOOR", 100, 500), placed("TURNLEFTMARK", 150, 480, 10, 1)});
  Instance& p = *w.first(obj::HMOVLIGHTFLOOR);
  w.step();
  EXPECT_EQ(p.hspeed(), -6.5);
  // The platform has not left the marker after the first step, and each step of overlap reverses
  // it: 6.5, then -6.5, then 6.5 again.
  w.step();
  EXPECT_EQ(p.hspeed(), 6.5);
}

TEST(CorePlayFloors, RaftStartsWhenAWarriorTouchesItAndKeepsGoingWithARider) {
  test::PlayWorld t;
  World& w = t.play({placed("RIVERMOVINGFLOOR", 60, 500), placed("TURNLEFTMARK", 400, 480),
                     placed("PLAYERDUMMY", 100, 502)});
  Instance& raft = *w.first(obj::RIVERMOVINGFLOOR);
  EXPECT_EQ(raft.speed(), 0);
  for (int i = 0; i < 3; ++i) w.step();
  EXPECT_EQ(raft.hspeed(), 6);
  for (int i = 0; i < 80; ++i) w.step();  // past the marker at 400 with its rider
  EXPECT_GT(raft.x, 400);
  // The same marker turns an empty raft; with a rider aboard the raft must pass it and keep its
  // speed.
  EXPECT_EQ(raft.hspeed(), 6);
  EXPECT_NEAR(t.warrior().y, 502, 1);
}

// Stand-in forms of the roster: all but four of the warriors start the raft;
// a slash form and a battle avatar start nothing.
TEST(CorePlayFloors, RaftStartersAreTheWarriorFormsButFour) {
  struct Case {
    int number;
    const char* name;
    bool starts;
  };
  const Case cases[] = {{1425, "UREK", true}, {1422, "MERK", true}, {1437, "BLOODGORE", false},
                        {1446, "JOSHUAALT", false}, {1667, "PLAYERDUMMY", false},
                        {obj::MERCILESSSLASHR, "MERCILESSSLASHR", false}, {obj::WARHAMMERMERC, "WARHAMMERMERC", false}};
  for (const Case& c : cases) {
    test::PlayWorld t;
    // Types the registry lacks are added before play() as children of PLAYERDUMMY; those already
    // there keep their own definition. Being a child of PLAYERDUMMY is therefore not enough to
    // start the raft, as some rows expect 0.
    if (!t.assets.types.defined(c.number)) t.type(c.number, c.name).parent(obj::PLAYERDUMMY).sprite("mercilessR");
    World& w = t.play({placed("RIVERMOVINGFLOOR", 60, 500)});
    Instance* form = w.create(c.number, 100, 502);
    ASSERT_NE(form, nullptr);
    w.step();
    EXPECT_EQ(w.first(obj::RIVERMOVINGFLOOR)->hspeed(), c.starts ? 6 : 0) << c.name;
  }
}

TEST(CorePlayFloors, EmptyRaftBouncesBetweenItsMarkers) {
  test::PlayWorld t;
  World& w = t.play({placed("TURNRIGHTMARK", 50, 480), placed("RIVERMOVINGFLOOR", 60, 500),
                     placed("TURNLEFTMARK", 300, 480)});
  Instance& raft = *w.first(obj::RIVERMOVINGFLOOR);
  // No warrior is present to start the raft, so it is set moving by hand.
  raft.set_hspeed(6);
  double lo = raft.x, hi = raft.x;
  for (int i = 0; i < 200; ++i) {
    w.step();
    lo = std::min(lo, raft.x);
    hi = std::max(hi, raft.x);
  }
  // Both bounds allow one step of 6 past the marker, as the raft turns after meeting it. Here that
  // gives 50 - 6 = 44; on the other side 128 is added to x to reach the raft's right edge.
  EXPECT_GE(lo, 50 - 6);
  EXPECT_LE(hi + 128, 300 + 4 + 6);
  EXPECT_EQ(std::abs(raft.hspeed()), 6);
}

TEST(CorePlayFloors, MoonDinoWrapsToTheLeftEdgeStillGoingRight) {
  test::PlayWorld t;
  World& w = t.play({placed("MOONDINO", 1990, 300)}, 0, 2000, 1000);
  Instance& dino = *w.first(obj::MOONDINO);
  // 30 steps at 6 make 180 pixels. A dino that wrapped is still below 200, while one that did not
  // would be near 2170.
  for (int i = 0; i < 30; ++i) w.step();
  EXPECT_LT(dino.x, 200);
  EXPECT_EQ(dino.direction(), 0);
  EXPECT_EQ(dino.hspeed(), 6);
  EXPECT_EQ(w.assets.sprites[dino.sprite].name, "moondinoR");
}

TEST(CorePlayFloors, WarriorLandsOnTheTurtleAndRidesIt) {
  test::PlayWorld t;
  World& w = t.play({placed("TURTLEGOD", 60, 500), placed("PLAYERDUMMY", 150, 480)});
  Instance& turtle = *w.first(obj::TURTLEGOD);
  Instance& s = t.warrior();
  for (int i = 0; i < 20; ++i) w.step();
  EXPECT_NEAR(s.y, turtle.y + 2, 1.5);
  // The gap is measured once the warrior has landed; it must then stay the same, which means the
  // turtle carries its rider by exactly its own movement.
  double gap = s.x - turtle.x;
  for (int i = 0; i < 5; ++i) w.step();
  EXPECT_NEAR(s.x - turtle.x, gap, 1e-9);
}

TEST(CorePlayFloors, PhoenixBallVanishesAtTheSceneEdge) {
  test::PlayWorld t;
  World& w = t.play({}, 0, 640, 480);
  w.create_moving(obj::WEAPONphoenixballR, 600, 200, 30, 0);
  EXPECT_TRUE(t.heard("LAZER"));
  // From x 600 at 30 a step the ball is past the edge at 640 after two steps, so five leave room
  // for its removal.
  for (int i = 0; i < 5; ++i) w.step();
  EXPECT_FALSE(w.exists(obj::WEAPONphoenixballR));
}

}  // namespace
}  // namespace veldra
