// Alarms and timelines: what fires in which frame.
#include <gtest/gtest.h>

#include <array>

#include "engine/world.hpp"
#include "support/test_world.hpp"
#include "trace.hpp"

namespace veldra {
namespace {
using test::trace;
using test::Trace;

enum { kTimer = 1 };

// Alarms: the frames in which alarm 0 fires, for a value set at creation and
// changes made by the step handler.
struct AlarmCase {
  const char* name;
  int start;        // alarm 0 at creation
  int reset_frame;  // the step handler of this frame sets the alarm to reset_to (0: never)
  int reset_to;
  int rearm;  // the alarm handler sets it to this (-1: leaves it)
  std::vector<long long> fires;
};

const AlarmCase* g_alarm = nullptr;
std::vector<long long> g_fired;

void timer_create(Ctx& c) { c.self.alarm[0] = g_alarm->start; }
// Alarms count down before the step handler runs, so a value set here is first counted in the next
// frame. Frames count from 1, so reset_frame 0 matches none.
void timer_step(Ctx& c) {
  if (c.w.frame == g_alarm->reset_frame) c.self.alarm[0] = g_alarm->reset_to;
}
void timer_fires(Ctx& c) {
  g_fired.push_back(c.w.frame);
  if (g_alarm->rearm >= 0) c.self.alarm[0] = g_alarm->rearm;
}

// A running alarm drops by one a frame and fires on reaching zero. In the restart case 5 is down
// to 2 when the step of frame 3 sets it to 5 again, and five more counts end in frame 8. A value
// of zero or below is not running.
TEST(EngineAlarms, CountDownOncePerFrameAndFireAtZero) {
  const AlarmCase cases[] = {
      {"one fires in the first frame", 1, 0, 0, -1, {1}},
      {"three fires in the third", 3, 0, 0, -1, {3}},
      {"zero never fires", 0, 0, 0, -1, {}},
      {"below zero never fires", -5, 0, 0, -1, {}},
      {"setting again restarts the count", 5, 3, 5, -1, {8}},
      {"set to zero while running never fires", 5, 3, 0, -1, {}},
      {"two fires in the second", 2, 0, 0, -1, {2}},
      {"set inside its own handler", 2, 0, 0, 2, {2, 4, 6, 8, 10}},
      {"set to one inside its own handler fires every frame", 1, 0, 0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_alarm = &c;
    g_fired.clear();
    test::TestWorld tw;
    tw.type(kTimer, "TIMER").on(Ev::Create, timer_create).on(Ev::Step, timer_step).alarm(0, timer_fires);
    SceneDef s;
    s.name = "ALARMS";
    s.instances = {test::placed("TIMER", 0, 0)};
    tw.start(s);
    tw.run(10);
    EXPECT_EQ(g_fired, c.fires);
  }
}

void cooldown_step(Ctx& c) {
  // In frames 2 to 6 the count falls to 3 and is put back to 4. The last 4 is set in frame 6, so
  // frames 7 to 10 count it down and it fires once, in frame 10.
  if (c.w.frame <= 6) c.self.alarm[3] = 4;  // the trigger holds for six frames
}
TEST(EngineAlarms, ACooldownSetEveryStepRunsOutAfterTheTriggerEnds) {
  g_fired.clear();
  test::TestWorld tw;
  tw.type(kTimer, "COOLDOWN").on(Ev::Step, cooldown_step).alarm(3, timer_fires);
  SceneDef s;
  s.name = "COOL";
  s.instances = {test::placed("COOLDOWN", 0, 0)};
  // timer_fires reads g_alarm here too, and rearm -1 makes it leave the alarm alone. The case is
  // static because g_alarm still points at it when the test has ended.
  static const AlarmCase none{"", 0, 0, 0, -1, {}};
  g_alarm = &none;
  tw.start(s);
  tw.run(20);
  EXPECT_EQ(g_fired, (std::vector<long long>{10}));
}

// Alarms of one instance run in number order within a frame: an alarm handler
// that sets or clears another alarm affects the later ones in this frame and
// the earlier ones from the next.
struct AlarmChainCase {
  const char* name;
  std::array<int, 3> start;  // alarms 0, 5 and 11 at creation
  int from, to, value;       // the handler of alarm `from` sets alarm `to` to `value` (from -1: none)
  Trace fires;
};
const AlarmChainCase* g_chain = nullptr;

template <int N>
void chained_alarm(Ctx& c) {
  trace().push_back(std::to_string(c.w.frame) + ":" + std::to_string(N));
  if (g_chain->from == N) c.self.alarm[static_cast<size_t>(g_chain->to)] = g_chain->value;
}
void chain_create(Ctx& c) {
  c.self.alarm[0] = g_chain->start[0];
  c.self.alarm[5] = g_chain->start[1];
  c.self.alarm[11] = g_chain->start[2];
}

// The pass counts each alarm down as it gets to it. Alarm 0 setting alarm 5 to 1 leaves it to be
// counted to zero later in the same pass; alarm 5 setting alarm 0 to 1 comes after alarm 0's turn,
// so that one fires in frame 2.
TEST(EngineAlarms, AHandlerSettingAnotherAlarmAffectsLaterOnesThisFrame) {
  const AlarmChainCase cases[] = {
      {"due together they fire in number order", {1, 1, 1}, -1, 0, 0, {"1:0", "1:5", "1:11"}},
      {"a later alarm set to one fires in the same frame", {1, -1, -1}, 0, 5, 1, {"1:0", "1:5"}},
      {"the last alarm set to one fires in the same frame", {1, -1, -1}, 0, 11, 1, {"1:0", "1:11"}},
      {"a later alarm set to two fires in the next frame", {1, -1, -1}, 0, 11, 2, {"1:0", "2:11"}},
      {"an earlier alarm set to one fires in the next frame", {-1, 1, -1}, 5, 0, 1, {"1:5", "2:0"}},
      {"a later alarm cleared does not fire", {1, 1, 1}, 0, 5, -1, {"1:0", "1:11"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_chain = &c;
    trace().clear();
    test::TestWorld tw;
    tw.type(kTimer, "CHAIN")
        .on(Ev::Create, chain_create)
        .alarm(0, chained_alarm<0>)
        .alarm(5, chained_alarm<5>)
        .alarm(11, chained_alarm<11>);
    SceneDef s;
    s.name = "CHAIN";
    s.instances = {test::placed("CHAIN", 0, 0)};
    tw.start(s);
    tw.run(3);
    EXPECT_EQ(trace(), c.fires);
  }
}

// Timelines: moments run at their position, one pass per frame.
std::string moment_label(Ctx& c, int time) { return std::to_string(c.w.frame) + ":" + std::to_string(time); }
void moment0(Ctx& c) { trace().push_back(moment_label(c, 0)); }
void moment0b(Ctx& c) { trace().push_back(moment_label(c, 0) + "b"); }
void moment1(Ctx& c) { trace().push_back(moment_label(c, 1)); }
void moment3(Ctx& c) { trace().push_back(moment_label(c, 3)); }
// The rewound position must stand until the next frame. If the frame's advance were still added,
// it would be 1 and moment 0 would be passed over.
void moment3_rewinds(Ctx& c) {
  trace().push_back(moment_label(c, 3) + "r");
  c.self.timeline.position = 0;
}
void moment3_half(Ctx& c) { trace().push_back(moment_label(c, 3) + ".5"); }
void moment1_stops(Ctx& c) {
  trace().push_back(moment_label(c, 1) + "s");
  c.self.timeline.running = false;
}

struct TimelineCase {
  const char* name;
  std::vector<Moment> moments;
  bool loop;
  double speed;
  int frames;
  Trace expect;
};

const TimelineCase* g_timeline = nullptr;
void timeline_owner_create(Ctx& c) {
  c.w.timeline_start(c.self, "TL", g_timeline->loop);
  c.self.timeline.speed = g_timeline->speed;
}

// A pass runs the moments from the position up to, but not including, the position plus the speed.
// At speed 2 frame 1 covers times 0 and 1, and frame 2 covers 2 and 3; at 0.5 time 1 is first
// reached in frame 3. A loop with its last moment at 3 repeats every four frames.
TEST(EngineTimelines, MomentsRunAtTheirPositionOnePassPerFrame) {
  const TimelineCase cases[] = {
      {"runs each moment once and ends", {{0, moment0}, {1, moment1}, {3, moment3}}, false, 1, 8,
       {"1:0", "2:1", "4:3"}},
      {"two moments at one time both run", {{0, moment0}, {0, moment0b}}, false, 1, 3, {"1:0", "1:0b"}},
      {"loops after the last moment", {{0, moment0}, {3, moment3}}, true, 1, 9, {"1:0", "4:3", "5:0", "8:3", "9:0"}},
      {"a moment that rewinds runs moment 0 next frame", {{0, moment0}, {3, moment3_rewinds}}, false, 1, 9,
       {"1:0", "4:3r", "5:0", "8:3r", "9:0"}},
      {"a rewind ends the pass: later moments of it wait", {{0, moment0}, {3, moment3_rewinds}, {3.5, moment3_half}},
       false, 1, 9, {"1:0", "4:3r", "5:0", "8:3r", "9:0"}},
      {"speed 2 passes two times a frame", {{0, moment0}, {1, moment1}, {3, moment3}}, false, 2, 4,
       {"1:0", "1:1", "2:3"}},
      {"half speed waits", {{0, moment0}, {1, moment1}}, false, 0.5, 4, {"1:0", "3:1"}},
      {"a moment that stops it ends it", {{0, moment0}, {1, moment1_stops}, {3, moment3}}, true, 1, 8,
       {"1:0", "2:1s"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_timeline = &c;
    trace().clear();
    test::TestWorld tw;
    // The timeline must exist before tw.start, since the create handler looks it up by name.
    // Moments that share a time run in the order they were added.
    tw.assets.timelines.define(0, "TL");
    for (const auto& m : c.moments) tw.assets.timelines.add_moment(0, m.time, m.run);
    tw.type(kTimer, "OWNER").on(Ev::Create, timeline_owner_create);
    SceneDef s;
    s.name = "TIMELINES";
    s.instances = {test::placed("OWNER", 0, 0)};
    tw.start(s);
    tw.run(c.frames);
    EXPECT_EQ(trace(), c.expect);
  }
}

TEST(EngineTimelines, AnUnknownTimelineIsRefusedWithAMessage) {
  test::TestWorld tw;
  tw.type(kTimer, "OWNER");
  SceneDef s;
  s.name = "TIMELINES";
  s.instances = {test::placed("OWNER", 0, 0)};
  World& w = tw.start(s);
  w.timeline_start(*w.first(kTimer), "NOSUCH", false);
  EXPECT_FALSE(w.first(kTimer)->timeline.running);
  ASSERT_FALSE(w.log.empty());
  EXPECT_NE(w.log.back().find("NOSUCH"), std::string::npos);
}

}  // namespace
}  // namespace veldra
