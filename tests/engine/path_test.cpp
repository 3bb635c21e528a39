// Paths: relative and absolute, speed factors, the four end actions, and the
// follower's heading.
#include <gtest/gtest.h>

#include "engine/world.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

int g_path_ends = 0;
void count_end(Ctx&) { ++g_path_ends; }

struct PathCase {
  const char* name;
  std::vector<PathPoint> points;
  double speed;
  PathEnd end;
  bool absolute;
  std::vector<double> xs;  // x after each frame (y stays on the path's line)
  int ends;
  double y;
};

TEST(EnginePaths, FollowersMoveAlongThePathAndEndAsAsked) {
  const std::vector<PathPoint> line = {{0, 0, 100}, {10, 0, 100}};
  const PathCase cases[] = {
      {"relative, stop at the end", line, 4, PathEnd::Stop, false, {104, 108, 110, 110, 110}, 1, 50},
      {"absolute starts at the first point", line, 4, PathEnd::Stop, true, {4, 8, 10, 10}, 1, 0},
      {"restart jumps back to the start", line, 4, PathEnd::Restart, false, {104, 108, 102, 106, 100}, 2, 50},
      {"continue carries on from the end", line, 4, PathEnd::Continue, false, {104, 108, 112, 116, 120}, 2, 50},
      {"reverse runs back", line, 4, PathEnd::Reverse, false, {104, 108, 108, 104, 100, 104}, 2, 50},
      {"speed factors scale the speed", {{0, 0, 50}, {10, 0, 50}}, 4, PathEnd::Stop, false, {102, 104, 106}, 0, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld tw;
    tw.assets.paths.add(PathDef{"P", c.points, false});
    tw.type(1, "FOLLOWER").on(Ev::PathEnd, count_end);
    World& w = tw.start();
    Instance& f = *w.create(1, 100, 50);
    w.path_start(f, "P", c.speed, c.end, c.absolute);
    g_path_ends = 0;
    std::vector<double> xs;
    for (size_t k = 0; k < c.xs.size(); ++k) {
      w.step();
      xs.push_back(f.x);
      EXPECT_DOUBLE_EQ(f.y, c.y);
    }
    for (size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], c.xs[k], 1e-9) << "frame " << k + 1;
    EXPECT_EQ(g_path_ends, c.ends);
  }
}

TEST(EnginePaths, ThePathAloneMovesItsFollower) {
  test::TestWorld tw;
  tw.assets.paths.add(PathDef{"P", {{0, 0, 100}, {0, 100, 100}}, false});
  tw.type(1, "FOLLOWER");
  World& w = tw.start();
  Instance& f = *w.create(1, 20, 20);
  f.set_hspeed(7);
  f.gravity = 1;
  w.path_start(f, "P", 5, PathEnd::Stop, false);
  tw.run(3);
  EXPECT_EQ(f.x, 20);
  EXPECT_DOUBLE_EQ(f.y, 35);
  // Its own speed is kept, pointed the way the path runs (straight down).
  EXPECT_EQ(f.speed(), 7);
  EXPECT_EQ(f.direction(), 270);
  EXPECT_EQ(f.hspeed(), 0);
  EXPECT_EQ(f.vspeed(), 7);
}

TEST(EnginePaths, AStoppedPathHandsTheInstanceBackToItsOwnMotion) {
  test::TestWorld tw;
  tw.assets.paths.add(PathDef{"P", {{0, 0, 100}, {4, 0, 100}}, false});
  tw.type(1, "FOLLOWER");
  World& w = tw.start();
  Instance& f = *w.create(1, 0, 0);
  w.path_start(f, "P", 4, PathEnd::Stop, false);
  f.set_vspeed(1);
  w.step();  // the end of the path is reached in the first frame
  EXPECT_EQ(f.path.path, -1);
  EXPECT_EQ(f.x, 4);
  EXPECT_EQ(f.y, 0);
  // Its own motion moves it again, in the path's last heading.
  w.step();
  EXPECT_EQ(f.x, 5);
  EXPECT_EQ(f.y, 0);
}

struct HeadingCase {
  const char* name;
  std::vector<PathPoint> points;
  double speed;
  PathEnd end;
  double own_speed, own_direction;  // the follower's motion before the start
  double at_start;                  // its direction once the path starts
  std::vector<double> directions;   // after each frame
};

// An instance a path carries faces the way it is carried, in the sense the
// path runs, whatever its own speed; the speed itself is kept.
TEST(EnginePaths, AFollowerHasThePathsHeadingAsItsDirection) {
  const std::vector<PathPoint> right = {{0, 0, 100}, {10, 0, 100}};
  const std::vector<PathPoint> corner = {{0, 0, 100}, {10, 0, 100}, {10, 10, 100}};
  const HeadingCase cases[] = {
      {"standing still on a path running right", right, 4, PathEnd::Stop, 0, 90, 0, {0, 0, 0}},
      {"a path running left", {{10, 0, 100}, {0, 0, 100}}, 4, PathEnd::Stop, 0, 0, 180, {180, 180, 180}},
      {"a path running up", {{0, 10, 100}, {0, 0, 100}}, 4, PathEnd::Stop, 0, 0, 90, {90, 90, 90}},
      {"turned about at each end", right, 4, PathEnd::Reverse, 0, 0, 0, {0, 0, 180, 180, 0, 0}},
      {"round a corner: the segment entered", corner, 5, PathEnd::Stop, 0, 0, 0, {0, 270, 270, 270}},
      {"back round the corner", corner, 5, PathEnd::Reverse, 0, 0, 0, {0, 270, 270, 90, 90, 180, 180, 0}},
      {"a point repeated is no segment", {{0, 0, 100}, {0, 0, 100}, {10, 0, 100}}, 4, PathEnd::Stop, 0, 90, 0, {0}},
      {"its own motion pointed along the path", right, 4, PathEnd::Restart, 14, 180, 0, {0, 0, 0, 0}},
      {"a path without length leaves it as it was", {{5, 5, 100}}, 4, PathEnd::Stop, 0, 90, 90, {90}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld tw;
    tw.assets.paths.add(PathDef{"P", c.points, false});
    tw.type(1, "FOLLOWER");
    World& w = tw.start();
    Instance& f = *w.create(1, 100, 50);
    f.set_motion(c.own_direction, c.own_speed);
    w.path_start(f, "P", c.speed, c.end, false);
    EXPECT_EQ(f.direction(), c.at_start);
    for (size_t k = 0; k < c.directions.size(); ++k) {
      w.step();
      EXPECT_EQ(f.direction(), c.directions[k]) << "frame " << k + 1;
      EXPECT_EQ(f.speed(), c.own_speed) << "frame " << k + 1;
    }
  }
}

TEST(EnginePaths, ADiagonalHeading) {
  test::TestWorld tw;
  tw.assets.paths.add(PathDef{"P", {{0, 0, 100}, {10, -10, 100}}, false});
  tw.type(1, "FOLLOWER");
  World& w = tw.start();
  Instance& f = *w.create(1, 0, 0);
  w.path_start(f, "P", 2, PathEnd::Stop, false);
  w.step();
  EXPECT_NEAR(f.direction(), 45, 1e-9);
}

// A step that sets the follower's motion (a throw, a turn marker) is pointed
// back along the path at the next move: the path decides which way it faces.
void set_left(Ctx& c) { c.self.set_motion(180, 14); }

TEST(EnginePaths, MotionSetInTheStepIsPointedBackAlongThePath) {
  test::TestWorld tw;
  tw.assets.paths.add(PathDef{"P", {{0, 0, 100}, {100, 0, 100}}, false});
  tw.type(1, "FOLLOWER").on(Ev::Step, set_left);
  World& w = tw.start();
  Instance& f = *w.create(1, 0, 0);
  w.path_start(f, "P", 8, PathEnd::Stop, false);
  tw.run(2);
  EXPECT_EQ(f.x, 16) << "the path alone moves it";
  EXPECT_EQ(f.direction(), 0);
  EXPECT_EQ(f.hspeed(), 14);
}

TEST(EnginePaths, AnUnknownPathIsRefusedWithAMessage) {
  test::TestWorld tw;
  tw.type(1, "FOLLOWER");
  World& w = tw.start();
  Instance& f = *w.create(1, 0, 0);
  w.path_start(f, "NOSUCH", 4, PathEnd::Stop, false);
  EXPECT_EQ(f.path.path, -1);
  EXPECT_NE(w.log.back().find("NOSUCH"), std::string::npos);
}

}  // namespace
}  // namespace veldra
