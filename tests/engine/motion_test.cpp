// Motion: speed and direction against hspeed and vspeed, friction, gravity
// and the motion phase.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/world.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

// Pins down the motion arithmetic, first on a bare Motion and then on instances stepped through a
// world. Directions are degrees counted anticlockwise with y growing downwards, so 90 is up and
// has a negative vspeed. Speed and direction and the two components are views of one state, and
// setting either side updates the other. In a frame the previous position is recorded after the
// step handlers, then friction, gravity and the move follow.
TEST(EngineMotion, PolarMotionGivesExactComponentsOnTheAxes) {
  struct Case {
    double direction, speed;
    double h, v, direction_after;
  };
  const Case cases[] = {
      {0, 2, 2, 0, 0},       {90, 2, 0, -2, 90},    {180, 2, -2, 0, 180}, {270, 2, 0, 2, 270},
      {360, 3, 3, 0, 0},     {-90, 1, 0, 1, 270},   {450, 1, 0, -1, 90},  {-180, 4, -4, 0, 180},
      {720.5, 0, 0, 0, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    Motion m;
    m.set_motion(c.direction, c.speed);
    // Compared exactly, since a plain sine or cosine of a right angle leaves a tiny remainder that
    // would make an instance drift off its axis.
    EXPECT_EQ(m.hspeed(), c.h);
    EXPECT_EQ(m.vspeed(), c.v);
    EXPECT_EQ(m.direction(), c.direction_after);
    EXPECT_EQ(m.speed(), c.speed);
    // -0.0 compares equal to 0, so the checks above would let it through; only the sign bit tells
    // them apart.
    EXPECT_FALSE(std::signbit(m.hspeed()) && m.hspeed() == 0) << "negative zero";
    EXPECT_FALSE(std::signbit(m.vspeed()) && m.vspeed() == 0) << "negative zero";
  }
  Motion diagonal;
  diagonal.set_motion(45, std::sqrt(2.0));
  EXPECT_NEAR(diagonal.hspeed(), 1, 1e-12);
  EXPECT_NEAR(diagonal.vspeed(), -1, 1e-12);
}

TEST(EngineMotion, ComponentsGiveExactDirectionsOnTheAxes) {
  struct Case {
    double h, v;
    double speed, direction;
  };
  const Case cases[] = {
      {3, 0, 3, 0}, {0, -3, 3, 90}, {-3, 0, 3, 180}, {0, 3, 3, 270}, {1, -1, std::sqrt(2.0), 45}, {-1, 1, std::sqrt(2.0), 225},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << "," << c.v);
    Motion m;
    m.set_components(c.h, c.v);
    EXPECT_DOUBLE_EQ(m.speed(), c.speed);
    EXPECT_DOUBLE_EQ(m.direction(), c.direction);
    // The first setter alone gives a motion along one axis, or none; the second must work out the
    // direction afresh from both components.
    Motion split;  // the same through the separate setters
    split.set_hspeed(c.h);
    split.set_vspeed(c.v);
    EXPECT_DOUBLE_EQ(split.direction(), c.direction);
  }
}

TEST(EngineMotion, ADirectionIsKeptWhileStandingStill) {
  Motion m;
  m.set_motion(180, 2);
  // Both components are now 0 and can no longer tell a direction, so 180 has to be stored
  // separately. That is why set_speed(3) below moves left, with an hspeed of -3.
  m.set_hspeed(0);
  EXPECT_EQ(m.speed(), 0);
  EXPECT_EQ(m.direction(), 180);
  m.set_speed(3);
  EXPECT_EQ(m.hspeed(), -3);
  m.set_speed(0);
  m.set_direction(90);
  EXPECT_EQ(m.direction(), 90);
  EXPECT_EQ(m.vspeed(), 0);
  // Adding to a standing motion takes the direction of what is added; the stored 90 does not mix
  // in.
  m.add_motion(0, 2);
  EXPECT_EQ(m.direction(), 0);
  EXPECT_EQ(m.hspeed(), 2);
}

TEST(EngineMotion, AddMotionAddsVectors) {
  Motion m;
  m.set_motion(0, 3);
  // (3, 0) plus (0, -4) is (3, -4), whose length is 5.
  m.add_motion(90, 4);
  EXPECT_EQ(m.hspeed(), 3);
  EXPECT_EQ(m.vspeed(), -4);
  EXPECT_DOUBLE_EQ(m.speed(), 5);
  // Takes the horizontal 3 away again. What remains must be exactly vertical, as the direction is
  // compared without tolerance.
  m.add_motion(180, 3);
  EXPECT_EQ(m.direction(), 90);
}

// The motion phase, frame by frame, for one instance starting at (100, 100).
struct PhaseCase {
  const char* name;
  double direction, speed, friction, gravity, gravity_direction;
  std::vector<std::pair<double, double>> positions;  // after each frame
};

// A handler receives nothing but the Ctx, so the running case reaches mover_create through this
// pointer. It must be set before the world starts, because the placed instance is created then.
const PhaseCase* g_case = nullptr;
void mover_create(Ctx& c) {
  c.self.set_motion(g_case->direction, g_case->speed);
  c.self.friction = g_case->friction;
  c.self.gravity = g_case->gravity;
  c.self.gravity_direction = g_case->gravity_direction;
}

// Friction moves the speed towards 0 without passing it: 5 with friction 2 gives moves of 3, 1 and
// 0. The order shows when friction and gravity are both 1. Friction finds nothing to slow, gravity
// adds 1, and the next frame repeats this, so the instance falls a steady 1 per frame. Gravity
// first would leave it hanging still.
TEST(EngineMotion, FrictionThenGravityThenTheMove) {
  const PhaseCase cases[] = {
      {"plain motion", 0, 3, 0, 0, 270, {{103, 100}, {106, 100}}},
      {"friction slows to a stop", 0, 5, 2, 0, 270, {{103, 100}, {104, 100}, {104, 100}}},
      {"friction acts before gravity", 0, 0, 1, 1, 270, {{100, 101}, {100, 102}}},
      {"gravity down", 0, 0, 0, 1, 270, {{100, 101}, {100, 103}, {100, 106}}},
      {"gravity to the right", 0, 0, 0, 0.5, 0, {{100.5, 100}, {101.5, 100}}},
      {"gravity against the motion", 90, 2, 0, 1, 270, {{100, 99}, {100, 99}, {100, 100}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_case = &c;
    test::TestWorld tw;
    tw.type(1, "MOVER").on(Ev::Create, mover_create);
    SceneDef s;
    s.name = "MOTION";
    s.instances = {test::placed("MOVER", 100, 100)};
    World& w = tw.start(s);
    Instance& m = *w.first(1);
    for (const auto& [x, y] : c.positions) {
      // Read before the step, since these are the values xprevious and yprevious must hold after
      // it.
      double px = m.x, py = m.y;
      w.step();
      EXPECT_DOUBLE_EQ(m.x, x);
      EXPECT_DOUBLE_EQ(m.y, y);
      EXPECT_EQ(m.xprevious, px);
      EXPECT_EQ(m.yprevious, py);
    }
  }
}

// The previous position is the one before this frame's motion, as the step
// and end step handlers see it.
double g_seen_in_step = 0, g_seen_in_end = 0;
void note_step(Ctx& c) { g_seen_in_step = c.self.xprevious; }
void note_end(Ctx& c) { g_seen_in_end = c.self.x - c.self.xprevious; }
void jump_in_step(Ctx& c) {
  note_step(c);
  c.self.x += 50;  // a teleport in the step is part of the previous position
}

TEST(EngineMotion, PreviousPositionIsRecordedBeforeTheMotion) {
  test::TestWorld tw;
  tw.type(1, "MOVER").on(Ev::Step, jump_in_step).on(Ev::EndStep, note_end);
  SceneDef s;
  s.name = "PREVIOUS";
  s.instances = {test::placed("MOVER", 10, 0)};
  World& w = tw.start(s);
  Instance& m = *w.first(1);
  m.set_hspeed(3);
  w.step();
  // 10 plus the jump of 50 is 60, recorded as the previous position, and the motion then adds 3.
  // The step handler still saw the old 10.
  EXPECT_EQ(m.x, 63);
  EXPECT_EQ(m.xprevious, 60);
  EXPECT_EQ(g_seen_in_step, 10);
  EXPECT_EQ(g_seen_in_end, 3);
}

TEST(EngineMotion, MoveTowardsAPointAndWrap) {
  test::TestWorld tw;
  tw.type(1, "MOVER");
  World& w = tw.start(200, 100);
  Instance& m = *w.create(1, 50, 50);
  w.move_towards_point(m, 50, 10, 4);
  EXPECT_EQ(m.direction(), 90);
  EXPECT_EQ(m.vspeed(), -4);
  w.move_towards_point(m, 80, 50, 2);
  EXPECT_EQ(m.direction(), 0);
  // The scene is 200 wide, so 210 comes back as 10, and -5 below as 195.
  m.x = 210;
  w.move_wrap(m, true, false, 0);
  EXPECT_EQ(m.x, 10);
  m.x = -5;
  w.move_wrap(m, true, false, 0);
  EXPECT_EQ(m.x, 195);
}

}  // namespace
}  // namespace veldra
