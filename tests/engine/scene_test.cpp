// Scenes: entry order, leaving, deferred requests, restart, the scene order
// and persistent instances.
#include <gtest/gtest.h>

#include "engine/world.hpp"
#include "support/test_world.hpp"
#include "trace.hpp"

namespace veldra {
namespace {
using test::mark_type;
using test::trace;
using test::Trace;

// Runs two small scenes and compares the exact order of events with a shared trace. The handlers
// of A and B, and the start code of both scenes, append to that trace, while g_ask tells A's step
// handler which scene request to make. Fixture defines the types and scenes, resets both globals
// and enters the first scene; a test then clears the entry events, sets g_ask and steps the world.
// The requests are made in the middle of a frame, so the trace shows whether the change waits
// until the frame is over.
enum { kA = 1, kB, kKeeper };

void start_code(World&, const SceneDef& s) { trace().push_back("code:" + s.name); }

// The step handler of A carries out the request named here in frame 1.
enum class Ask { None, GotoSecond, Next, Restart, End, GotoUnknown };
Ask g_ask = Ask::None;
void a_step(Ctx& c) {
  // Limits the request to one frame, so a value left in g_ask does not ask again in later frames.
  if (c.w.frame != 1) return;
  switch (g_ask) {
    case Ask::None: break;
    case Ask::GotoSecond: c.w.goto_scene("SECOND"); break;
    case Ask::Next: c.w.next_scene(); break;
    case Ask::Restart: c.w.restart_scene(); break;
    case Ask::End: c.w.end_game(); break;
    case Ask::GotoUnknown: c.w.goto_scene("NOWHERE"); break;
  }
  // Written after the request and with the current scene's name: a change made at once would read
  // "asked in SECOND" here instead of "asked in FIRST".
  trace().push_back("asked in " + c.w.scene());
}
void a_end_step(Ctx& c) {
  if (c.w.frame == 1) trace().push_back("end step in " + c.w.scene());
}

struct Fixture {
  test::TestWorld tw;
  World* w = nullptr;
  explicit Fixture(const char* first = "FIRST") {
    tw.type(kA, "A")
        .on(Ev::Create, mark_type<"create">)
        .on(Ev::SceneStart, mark_type<"start">)
        .on(Ev::SceneEnd, mark_type<"end">)
        .on(Ev::Destroy, mark_type<"destroy">)
        .on(Ev::Step, a_step)
        .on(Ev::EndStep, a_end_step);
    tw.type(kB, "B")
        .on(Ev::Create, mark_type<"create">)
        .on(Ev::SceneStart, mark_type<"start">)
        .on(Ev::SceneEnd, mark_type<"end">)
        .on(Ev::Destroy, mark_type<"destroy">);
    tw.type(kKeeper, "KEEPER").persistent().on(Ev::SceneStart, mark_type<"start">);
    SceneDef one;
    one.name = "FIRST";
    // FIRST places A before B and SECOND places B before A, so the order of the create and start
    // entries tells which scene was entered.
    one.instances = {test::placed("A", 0, 0), test::placed("B", 0, 0)};
    SceneDef two;
    two.name = "SECOND";
    two.instances = {test::placed("B", 0, 0), test::placed("A", 0, 0)};
    tw.assets.scenes.add(one);
    tw.assets.scenes.add(two);
    tw.assets.scenes.set_order({"FIRST", "SECOND"});
    tw.assets.scenes.set_start_code("FIRST", start_code);
    tw.assets.scenes.set_start_code("SECOND", start_code);
    // Both globals outlive a test, so they are reset here. This has to come before start, which
    // already writes the entry events that the first test reads.
    trace().clear();
    g_ask = Ask::None;
    w = &tw.start(*tw.assets.scenes.find(first));
  }
};

TEST(EngineScenes, EnteringCreatesPlacedInstancesThenRunsStartCodeThenSceneStart) {
  Fixture f;
  EXPECT_EQ(trace(), (Trace{"create:A", "create:B", "code:FIRST", "start:A", "start:B"}));
  EXPECT_EQ(f.w->scene(), "FIRST");
}

TEST(EngineScenes, RequestsTakeEffectAtTheEndOfTheFrame) {
  struct Case {
    const char* name;
    Ask ask;
    const char* first;
    const char* scene_after;
    Trace frame_one;
    bool ended;
    std::string message;  // part of the logged message, "" none
  };
  // In the first row A asks for SECOND during its step. The end step still runs in FIRST, both old
  // instances see their scene end, and only then are B and A created, the start code run and scene
  // start sent. No "destroy" entry appears, so leaving a scene does not run the Destroy handlers.
  const Case cases[] = {
      {"go to", Ask::GotoSecond, "FIRST", "SECOND",
       {"asked in FIRST", "end step in FIRST", "end:A", "end:B", "create:B", "create:A", "code:SECOND", "start:B",
        "start:A"},
       false, ""},
      {"next", Ask::Next, "FIRST", "SECOND",
       {"asked in FIRST", "end step in FIRST", "end:A", "end:B", "create:B", "create:A", "code:SECOND", "start:B",
        "start:A"},
       false, ""},
      {"restart", Ask::Restart, "FIRST", "FIRST",
       {"asked in FIRST", "end step in FIRST", "end:A", "end:B", "create:A", "create:B", "code:FIRST", "start:A",
        "start:B"},
       false, ""},
      {"next from the last scene is refused", Ask::Next, "SECOND", "SECOND",
       {"asked in SECOND", "end step in SECOND"}, false, "no scene follows SECOND"},
      {"an unknown scene is refused", Ask::GotoUnknown, "FIRST", "FIRST", {"asked in FIRST", "end step in FIRST"},
       false, "NOWHERE"},
      {"end of the game", Ask::End, "FIRST", "FIRST", {"asked in FIRST", "end step in FIRST"}, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.first);
    trace().clear();
    g_ask = c.ask;
    f.w->step();
    EXPECT_EQ(trace(), c.frame_one);
    EXPECT_EQ(f.w->scene(), c.scene_after);
    EXPECT_EQ(f.w->game_ended, c.ended);
    if (!c.message.empty()) {
      // Stops here when nothing was logged, since back() on an empty log is undefined.
      ASSERT_FALSE(f.w->log.empty());
      EXPECT_NE(f.w->log.back().find(c.message), std::string::npos) << f.w->log.back();
    }
  }
}

TEST(EngineScenes, PersistentInstancesStayAndSeeTheNextSceneStart) {
  Fixture f;
  Instance* keeper = f.w->create(kKeeper, 5, 6);
  // The instance is looked up again by id after the change, so the test also shows that a
  // persistent instance keeps its id.
  const int id = keeper->id;
  trace().clear();
  g_ask = Ask::GotoSecond;
  f.w->step();
  ASSERT_EQ(f.w->scene(), "SECOND");
  ASSERT_NE(f.w->find(id), nullptr);
  EXPECT_EQ(f.w->find(id)->x, 5);
  EXPECT_EQ(f.w->count(kKeeper), 1);
  EXPECT_EQ(f.w->count(kA), 1);  // only the new scene's own
  EXPECT_NE(std::find(trace().begin(), trace().end(), "start:KEEPER"), trace().end());
}

TEST(EngineScenes, TheFrameEndRemovesDestroyedInstancesBeforeTheChange) {
  Fixture f;
  Instance* a = f.w->first(kA);
  f.w->destroy(*a);
  // Cleared after the destroy, so the expected list covers only the scene change.
  trace().clear();
  f.w->goto_scene("SECOND");
  f.w->step();
  // The destroyed A sees no scene end; B does, then the new scene enters.
  EXPECT_EQ(trace(), (Trace{"end:B", "create:B", "create:A", "code:SECOND", "start:B", "start:A"}));
}

}  // namespace
}  // namespace veldra
