// Deactivated instances take part in no collision, on either side, and in no
// action on every instance of their type; activated again they keep the
// state they were left in.
#include <gtest/gtest.h>

#include "support/test_world.hpp"

namespace veldra {
namespace {

// Puts instances to sleep and checks that hits, motion and type-wide calls pass them by, while a
// sleeper's alarm and speed stay as they were.
constexpr int kMover = 1, kWall = 2;
int g_mover_hits = 0, g_wall_hits = 0;

TEST(EngineDeactivation, ADeactivatedInstanceTakesPartInNoCollisionOnEitherSide) {
  struct Case {
    const char* what;
    bool mover_asleep, wall_asleep;
    int hits;  // of each side, over two frames
  };
  const Case cases[] = {
      {"both awake", false, false, 2},
      {"the mover asleep", true, false, 0},
      {"the wall asleep", false, true, 0},
  };
  for (const Case& c : cases) {
    test::TestWorld tw;
    tw.sprite("box", 16, 16);
    tw.type(kMover, "MOVER").sprite("box").collide(kWall, [](Ctx&) { ++g_mover_hits; });
    tw.type(kWall, "WALL").sprite("box").solid(true).collide(kMover, [](Ctx&) { ++g_wall_hits; });
    SceneDef s;
    s.name = "ROOM";
    s.instances = {test::placed("MOVER", 0, 0), test::placed("WALL", 8, 0)};
    World& w = tw.start(s);
    // Taken while both are awake, because first() finds no deactivated instance; the reference
    // still serves to read x while the mover sleeps.
    Instance& mover = *w.first(kMover);
    mover.set_hspeed(1);
    if (c.mover_asleep) w.deactivate_type(kMover);
    if (c.wall_asleep) w.deactivate_type(kWall);
    // Reset here so that both counts cover just the two frames below, in each of which an awake
    // pair overlaps.
    g_mover_hits = g_wall_hits = 0;
    tw.run(2);
    EXPECT_EQ(g_mover_hits, c.hits) << c.what;
    EXPECT_EQ(g_wall_hits, c.hits) << c.what;
    if (c.wall_asleep) {
      EXPECT_EQ(mover.x, 2) << "no put-back against a wall that sleeps";
    }
    if (c.mover_asleep) {
      EXPECT_EQ(mover.x, 0) << "nor any motion of its own";
    }
  }
}

// Four frames awake would take the alarm from 7 to 3 and y from 0 to 12. Asleep, the instance must
// keep both values, and its speed too, until activate_all brings it back into the count.
TEST(EngineDeactivation, EveryInstanceActionsPassOverTheDeactivatedAndActivationKeepsTheirState) {
  test::TestWorld tw;
  tw.sprite("box", 16, 16);
  tw.type(kMover, "MOVER").sprite("box");
  SceneDef s;
  s.name = "ROOM";
  s.instances = {test::placed("MOVER", 0, 0), test::placed("MOVER", 50, 0)};
  World& w = tw.start(s);
  Instance& asleep = *w.instances()[1];
  asleep.alarm[3] = 7;
  asleep.set_vspeed(3);
  w.deactivate_all_but(w.instances()[0]);
  int visited = 0;
  w.for_each(kMover, [&](Instance&) { ++visited; });
  EXPECT_EQ(visited, 1);
  tw.run(4);
  w.activate_all();
  EXPECT_EQ(w.count(kMover), 2);
  EXPECT_EQ(asleep.alarm[3], 7);
  EXPECT_EQ(asleep.vspeed(), 3);
  EXPECT_EQ(asleep.y, 0);
}

}  // namespace
}  // namespace veldra
