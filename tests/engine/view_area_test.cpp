// Views following their target, and the scene-area events.
#include <gtest/gtest.h>

#include "engine/world.hpp"
#include "support/test_world.hpp"
#include "trace.hpp"

namespace veldra {
namespace {
using test::mark;
using test::trace;
using test::Trace;

// Tests how views follow a target and when the scene-area events fire. Each test builds its own
// TestWorld with one type and a scene, steps it and reads the result from the views, the trace,
// two global doubles or the instance count. The expected numbers follow from view size, borders,
// scene size and sprite size, so changing one of these means working out the positions again.
enum { kTarget = 1, kWatcher, kOutsider };

TEST(EngineViews, AViewFollowsItsTargetWithinItsBordersAndTheScene) {
  struct Case {
    double tx, ty;
    double vx, vy;
  };
  // The view is 200 x 100 with borders of 50 and 25, so the target may sit up to 150 across and 75
  // down before the view moves. A target at (300, 300) gives 300 - 150 = 150 and 300 - 75 = 225.
  // At (990, 990) the result would be (840, 915), but the scene's edge holds it at 1000 - 200 =
  // 800 and 1000 - 100 = 900.
  const Case cases[] = {
      {300, 300, 150, 225}, {990, 990, 800, 900}, {10, 10, 0, 0}, {100, 50, 0, 0}, {160, 60, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tx << "," << c.ty);
    test::TestWorld tw;
    tw.type(kTarget, "TARGET");
    SceneDef s;
    s.name = "VIEWS";
    s.width = 1000;
    s.height = 1000;
    s.views_enabled = true;
    s.views[0].visible = true;
    s.views[0].w = 200;
    s.views[0].h = 100;
    s.views[0].hborder = 50;
    s.views[0].vborder = 25;
    s.views[0].follow = kTarget;
    s.instances = {test::placed("TARGET", c.tx, c.ty)};
    World& w = tw.start(s);
    w.step();
    EXPECT_EQ(w.views[0].x, c.vx);
    EXPECT_EQ(w.views[0].y, c.vy);
  }
}

// Start at -1, which neither check expects, so a handler that never ran fails the test.
double g_view_x_in_end_step = -1, g_view_x_in_draw = -1;
void target_step(Ctx& c) { c.self.x += 100; }
void note_end_step(Ctx& c) { g_view_x_in_end_step = c.w.views[0].x; }
void note_draw(Ctx& c) { g_view_x_in_draw = c.w.views[0].x; }

TEST(EngineViews, ViewsFollowAfterTheEndStepAndBeforeTheDraw) {
  test::TestWorld tw;
  tw.type(kTarget, "TARGET").on(Ev::Step, target_step).on(Ev::EndStep, note_end_step).on(Ev::Draw, note_draw);
  SceneDef s;
  s.name = "VIEWS";
  s.width = 2000;
  s.views_enabled = true;
  s.views[0].visible = true;
  s.views[0].follow = kTarget;
  s.instances = {test::placed("TARGET", 320, 240)};
  World& w = tw.start(s);
  w.step();
  // The step has already moved the target from 320 to 420, yet the view is still at 0; by the draw
  // it has moved the same 100.
  EXPECT_EQ(g_view_x_in_end_step, 0);
  EXPECT_EQ(g_view_x_in_draw, 100);
}

TEST(EngineSceneArea, LeavingEventsFireEveryFrameOutsideAndOnlyForShownViews) {
  struct Case {
    const char* name;
    double x, y;
    bool views_enabled, view1_shown;
    Trace per_frame;
  };
  // The scene is 640 x 480; view 0 shows (0, 0)-(200, 100), view 1 (300, 0)-(500, 100).
  const Case cases[] = {
      {"wholly outside the scene", -50, 10, true, false, {"outside", "view 0"}},
      {"across the left edge", -8, 10, true, false, {"boundary"}},
      {"inside the scene, outside view 0", 250, 10, true, false, {"view 0"}},
      {"inside the scene, outside both views", 250, 200, true, true, {"view 0", "view 1"}},
      {"inside view 0", 50, 50, true, true, {"view 1"}},
      {"views off", 250, 200, false, true, {}},
      {"below the scene", 100, 480, true, false, {"outside", "view 0"}},
      {"touching the bottom edge from inside", 100, 464, true, false, {"view 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld tw;
    tw.sprite("box", 16, 16);
    tw.type(kWatcher, "WATCHER")
        .sprite("box")
        .on(Ev::OutsideScene, mark<"outside">)
        .on(Ev::Boundary, mark<"boundary">)
        .on(outside_view_event(0), mark<"view 0">)
        .on(outside_view_event(1), mark<"view 1">);
    SceneDef s;
    s.name = "AREA";
    s.views_enabled = c.views_enabled;
    s.views[0] = View{true, 0, 0, 200, 100};
    s.views[1] = View{c.view1_shown, 300, 0, 200, 100};
    s.instances = {test::placed("WATCHER", c.x, c.y)};
    tw.start(s);
    trace().clear();
    tw.run(3);
    Trace expect;
    // The row's events are expected three times over: they repeat in each frame spent outside and
    // are not sent just once on crossing.
    for (int k = 0; k < 3; ++k) expect.insert(expect.end(), c.per_frame.begin(), c.per_frame.end());
    EXPECT_EQ(trace(), expect);
  }
}

void leave_and_die(Ctx& c) { c.w.destroy(c.self); }

TEST(EngineSceneArea, AnInstanceMadeOutsideWithADestroyOnLeavingGoesInItsFirstStep) {
  test::TestWorld tw;
  tw.sprite("box", 16, 16);
  tw.type(kOutsider, "OUTSIDER").sprite("box").on(Ev::OutsideScene, leave_and_die);
  World& w = tw.start();
  // At 700 the box is past the right edge and goes; the one at 600 ends at 616, still inside, and
  // has to remain.
  w.create(kOutsider, 700, 100);
  w.create(kOutsider, 600, 100);
  w.step();
  EXPECT_EQ(w.count(kOutsider), 1);
  EXPECT_EQ(w.instances().size(), 1u);
}

}  // namespace
}  // namespace veldra
