// One frame: the twelve phases in their order, and who takes part in each.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/world.hpp"
#include "support/test_world.hpp"
#include "trace.hpp"

namespace veldra {
namespace {
using test::mark;
using test::trace;
using test::Trace;

// Records which events run in a frame, in what order and for which instances. Handlers add labels
// to the shared trace or raise counters, and the tests clear these after the scene has started, so
// that only the stepped frames count. New instances, sleeping ones and held joystick buttons are
// checked against the same order of phases. What a create handler sets up, such as an alarm of 1,
// decides what falls due in the first frame.
enum { kActor = 1, kPartner, kSpawner, kNewbie };

// Makes three events fall due in frame 1: an alarm of 1 counts down to zero, the timeline has a
// moment at its start, and the path, whose two points lie 1 apart, is travelled at 5 and so ends
// at once.
void actor_create(Ctx& c) {
  c.self.alarm[0] = 1;
  c.w.timeline_start(c.self, "TL", false);
  c.w.path_start(c.self, "HOP", 5, PathEnd::Stop, false);
}

// Every phase that fires an event, from one instance, in one frame.
TEST(EngineEventOrder, OneFrameRunsThePhasesInOrder) {
  test::TestWorld tw;
  tw.sprite("box", 16, 16);
  tw.assets.timelines.define(0, "TL");
  tw.assets.timelines.add_moment(0, 0, mark<"timeline">);
  tw.assets.paths.add(PathDef{"HOP", {{0, 0, 100}, {1, 0, 100}}, false});
  tw.type(kActor, "ACTOR")
      .sprite("box")
      .on(Ev::Create, actor_create)
      .on(Ev::BeginStep, mark<"begin step">)
      .alarm(0, mark<"alarm">)
      .on(Ev::Step, mark<"step">)
      .on(Ev::PathEnd, mark<"path end">)
      .on(Ev::OutsideScene, mark<"outside">)
      .collide(kPartner, mark<"collision">)
      .on(Ev::EndStep, mark<"end step">)
      .on(Ev::AnimationEnd, mark<"animation end">)
      .on(Ev::Draw, mark<"draw">);
  tw.type(kPartner, "PARTNER").sprite("box");
  SceneDef s;
  s.name = "ORDER";
  // Both stand left of the scene and on the same spot, so one frame gives the actor its outside
  // event and its collision.
  s.instances = {test::placed("ACTOR", -100, 100), test::placed("PARTNER", -100, 100)};
  tw.start(s);
  trace().clear();
  tw.run(1);
  EXPECT_EQ(trace(), (Trace{"begin step", "alarm", "timeline", "step", "path end", "outside", "collision", "end step",
                            "animation end", "draw"}));
}

// An instance made during a phase takes part from the next phase on.
Ev g_spawn_in = Ev::Count;
// Each spawner handler names its own phase, and only the one in g_spawn_in goes on. The test of
// the frame keeps it to one newbie, so frame two shows that same instance and no second one.
void spawn_here(Ctx& c, Ev phase) {
  if (phase != g_spawn_in || c.w.frame != 1) return;
  c.w.create(kNewbie, 0, 0);
}
void spawner_begin(Ctx& c) { spawn_here(c, Ev::BeginStep); }
void spawner_step(Ctx& c) { spawn_here(c, Ev::Step); }
void spawner_end(Ctx& c) { spawn_here(c, Ev::EndStep); }
void spawner_draw(Ctx& c) { spawn_here(c, Ev::Draw); }
void newbie_create(Ctx& c) {
  c.self.alarm[0] = 1;
  trace().push_back("create");
}

// The newbie skips the phase it was made in and joins at the next. Made in begin step, it meets
// the alarm phase of frame 1, so its alarm is spent by frame 2; made in step or later, it has
// missed that phase and the alarm fires in frame 2.
TEST(EngineEventOrder, InstancesMadeDuringAPhaseJoinAtTheNextPhase) {
  struct Case {
    Ev phase;
    Trace frame_one, frame_two;  // its alarm, set to 1 at creation, fires in the first alarm phase it meets
  };
  const Trace late = {"begin step", "alarm", "step", "end step", "draw"};
  const Trace after = {"begin step", "step", "end step", "draw"};
  const Case cases[] = {
      {Ev::BeginStep, {"create", "alarm", "step", "end step", "draw"}, after},
      {Ev::Step, {"create", "end step", "draw"}, late},
      {Ev::EndStep, {"create", "draw"}, late},
      {Ev::Draw, {"create"}, late},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    test::TestWorld tw;
    tw.sprite("box", 16, 16);
    tw.type(kSpawner, "SPAWNER")
        .on(Ev::BeginStep, spawner_begin)
        .on(Ev::Step, spawner_step)
        .on(Ev::EndStep, spawner_end)
        .on(Ev::Draw, spawner_draw);
    tw.type(kNewbie, "NEWBIE")
        .sprite("box")
        .on(Ev::Create, newbie_create)
        .on(Ev::BeginStep, mark<"begin step">)
        .alarm(0, mark<"alarm">)
        .on(Ev::Step, mark<"step">)
        .on(Ev::EndStep, mark<"end step">)
        .on(Ev::Draw, mark<"draw">);
    SceneDef s;
    s.name = "SPAWN";
    s.instances = {test::placed("SPAWNER", 0, 0)};
    tw.start(s);
    // Set after the start, and read by the spawner's handlers once the frames run.
    g_spawn_in = c.phase;
    trace().clear();
    tw.run(1);
    EXPECT_EQ(trace(), c.frame_one);
    trace().clear();
    tw.run(1);
    EXPECT_EQ(trace(), c.frame_two);
  }
}

// Deactivated instances take part in nothing, then resume where they stood.
int g_steps = 0, g_alarms = 0, g_draws = 0, g_moments = 0;
void count_step(Ctx&) { ++g_steps; }
void count_alarm(Ctx&) { ++g_alarms; }
void count_draw(Ctx&) { ++g_draws; }
void count_moment(Ctx&) { ++g_moments; }
void sleeper_create(Ctx& c) {
  c.self.alarm[0] = 5;
  c.self.set_hspeed(1);
  c.w.timeline_start(c.self, "TICK", true);
}

// Two frames leave the alarm at 3 and x at 102, and ten frames asleep change neither. Three more
// after waking bring the alarm to zero and x to 105. The looped timeline has one moment, at 0, so
// it runs once in each awake frame: 2, then 5.
TEST(EngineEventOrder, DeactivatedInstancesTakePartInNothingAndResume) {
  test::TestWorld tw;
  tw.sprite("box", 16, 16);
  tw.assets.timelines.define(0, "TICK");
  tw.assets.timelines.add_moment(0, 0, count_moment);
  tw.type(kActor, "SLEEPER")
      .sprite("box")
      .on(Ev::Create, sleeper_create)
      .on(Ev::Step, count_step)
      .alarm(0, count_alarm)
      .on(Ev::Draw, count_draw);
  tw.type(kPartner, "PROBE").sprite("box");
  SceneDef s;
  s.name = "SLEEP";
  s.instances = {test::placed("SLEEPER", 100, 100), test::placed("PROBE", 300, 300)};
  World& w = tw.start(s);
  g_steps = g_alarms = g_draws = g_moments = 0;
  tw.run(2);
  Instance* sleeper = w.first(kActor);
  ASSERT_NE(sleeper, nullptr);
  Instance* probe = w.first(kPartner);
  const int id = sleeper->id;
  w.deactivate_type(kActor);
  tw.run(10);
  EXPECT_EQ(g_steps, 2);
  EXPECT_EQ(g_draws, 2);
  EXPECT_EQ(g_moments, 2);
  EXPECT_EQ(g_alarms, 0);
  EXPECT_EQ(sleeper->alarm[0], 3);
  EXPECT_EQ(sleeper->x, 102);
  EXPECT_EQ(w.count(kActor), 0);
  EXPECT_FALSE(w.exists(kActor));
  EXPECT_EQ(w.first(kActor), nullptr);
  // Both places lie within the sleeper's box at x 102, so an awake instance would be found by
  // either call.
  EXPECT_FALSE(w.place_meeting(*probe, 100, 100, kActor));
  EXPECT_EQ(w.instance_position(105, 105, kActor), nullptr);

  w.activate_type(kActor);
  EXPECT_EQ(w.first(kActor)->id, id);
  tw.run(3);
  EXPECT_EQ(g_steps, 5);
  EXPECT_EQ(g_alarms, 1);  // the three steps it still had to count
  EXPECT_EQ(sleeper->x, 105);
  EXPECT_EQ(g_moments, 5);
}

TEST(EngineEventOrder, DeactivateAllButOneKeepsOnlyThatOne) {
  test::TestWorld tw;
  tw.sprite("box", 16, 16);
  tw.type(kActor, "A").sprite("box").on(Ev::Step, count_step);
  // B has no step handler of its own, so the one step counted is A's handler run by inheritance,
  // and count and first for A include B.
  tw.type(kPartner, "B").parent(kActor);
  SceneDef s;
  s.name = "ALLBUT";
  s.instances = {test::placed("A", 0, 0), test::placed("B", 0, 0), test::placed("A", 0, 0)};
  World& w = tw.start(s);
  Instance* keep = w.instances()[1];
  w.deactivate_all_but(keep);
  g_steps = 0;
  tw.run(1);
  EXPECT_EQ(g_steps, 1);
  EXPECT_EQ(w.count(kActor), 1);
  EXPECT_EQ(w.first(kActor), keep);
  w.activate_all();
  EXPECT_EQ(w.count(kActor), 3);
}

// A held joystick button has its event in every step it is held, after the
// timelines and before the step; only its own button's, only with a joystick.
TEST(EngineEventOrder, AHeldJoystickButtonFiresItsEventEveryStepBeforeTheStep) {
  struct Case {
    const char* what;
    bool exists;
    std::vector<int> held;
    Trace frame;
  };
  const Case cases[] = {
      {"button 2 held", true, {2}, {"alarm", "button 2:A", "button 2:B", "step"}},
      {"buttons 1 and 2: by button, then by instance", true, {2, 1},
       {"alarm", "button 1:A", "button 2:A", "button 2:B", "step"}},
      {"another button", true, {3}, {"alarm", "step"}},
      {"nothing held", true, {}, {"alarm", "step"}},
      {"no joystick", false, {2}, {"alarm", "step"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestWorld tw;
    tw.type(kActor, "A")
        .on(Ev::Create, [](Ctx& x) { x.self.alarm[0] = 1; })
        .alarm(0, mark<"alarm">)
        .on(joy_button_event(1), test::mark_type<"button 1">)
        .on(joy_button_event(2), test::mark_type<"button 2">)
        .on(Ev::Step, mark<"step">);
    tw.type(kPartner, "B").on(joy_button_event(2), test::mark_type<"button 2">);
    // ASLEEP inherits the button 2 handler from B and would add a third entry if the deactivated
    // instance still took part.
    tw.type(kSpawner, "ASLEEP").parent(kPartner);
    SceneDef s;
    s.name = "JOY";
    s.instances = {test::placed("A", 0, 0), test::placed("B", 0, 0), test::placed("ASLEEP", 0, 0)};
    World& w = tw.start(s);
    w.deactivate_type(kSpawner);
    w.input.joy.exists = c.exists;
    // The buttons are set even in the case without a joystick, so there it is exists alone that
    // holds the events back.
    for (int b : c.held) w.input.joy.button[static_cast<size_t>(b)] = true;
    trace().clear();
    tw.run(1);
    EXPECT_EQ(trace(), c.frame);
    // Held on, it fires again in the next step; released, it does not.
    trace().clear();
    tw.run(1);
    const size_t again = std::count_if(trace().begin(), trace().end(), [](const std::string& t) { return t.rfind("button", 0) == 0; });
    // Each expected frame holds one alarm and one step, and the rest are button entries: five
    // entries with buttons 1 and 2 held give three. The alarm is spent after the first frame, so
    // only the labels that begin with "button" are counted.
    EXPECT_EQ(again, c.frame.size() - 2);
    w.input.joy.button.fill(false);
    trace().clear();
    tw.run(1);
    EXPECT_EQ(trace(), (Trace{"step"}));
  }
}

}  // namespace
}  // namespace veldra
