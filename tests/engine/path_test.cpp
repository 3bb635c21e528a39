// Paths: relative and absolute, speed factors, and the four end actions.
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
  EXPECT_EQ(f.hspeed(), 7);
  EXPECT_EQ(f.vspeed(), 0);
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
  w.step();
  EXPECT_EQ(f.y, 1);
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
