// Creating, destroying and changing instances, and loops over a type.
#include <gtest/gtest.h>

#include "engine/world.hpp"
#include "support/test_world.hpp"
#include "trace.hpp"

namespace veldra {
namespace {
using test::mark_type;
using test::trace;
using test::Trace;

// Drives a small world through creating, destroying and changing instances and through loops over
// a type. Handlers append to a trace shared by the tests, so comparing the trace shows which
// handlers ran and in what order. Create and destroy handlers run inside the call that causes
// them, while a destroyed instance stays in the list until the next step ends. That delay is what
// lets tests read an instance after destroying it and lets a loop destroy other instances as it
// runs.
enum { kThing = 1, kOtherThing, kChildThing, kPlain };

void thing_create(Ctx& c) {
  trace().push_back("create:" + c.w.types().name_of(c.self.type));
  c.self.set_motion(0, 1);  // the start motion a creator may replace
}

// Builds a fresh world for a test. THING and OTHERTHING differ in sprite, solidity, visibility and
// depth, so a change between them shows in each of these defaults.
struct Fixture {
  test::TestWorld tw;
  World* w = nullptr;
  Fixture() {
    tw.sprite("box", 16, 16);
    tw.sprite("big", 32, 32);
    tw.type(kThing, "THING").sprite("box").depth(5).on(Ev::Create, thing_create).on(Ev::Destroy, mark_type<"destroy">);
    tw.type(kOtherThing, "OTHERTHING")
        .sprite("big")
        .solid()
        .visible(false)
        .depth(-3)
        .on(Ev::Create, thing_create)
        .on(Ev::Destroy, mark_type<"destroy">);
    tw.type(kChildThing, "CHILDTHING").sprite("box").parent(kThing);
    tw.type(kPlain, "PLAIN");
    w = &tw.start();
    // The trace outlives a single fixture, so entries left by an earlier test have to go before
    // exact comparisons are made.
    trace().clear();
  }
};

TEST(EngineLifecycle, CreationRunsTheCreationHandlerAtOnceAndGivenMotionAfterIt) {
  Fixture f;
  Instance* a = f.w->create(kThing, 10, 20);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(trace(), (Trace{"create:THING"}));
  EXPECT_EQ(a->direction(), 0);
  Instance* b = f.w->create_moving(kThing, 10, 20, 5, 90);
  // The handler has already set (0, 1) by now; the motion given to create_moving is applied after
  // it and wins.
  EXPECT_EQ(b->direction(), 90);
  EXPECT_EQ(b->speed(), 5);
  EXPECT_EQ(b->hspeed(), 0);
  // y grows downwards, so direction 90 at speed 5 gives a vspeed of -5.
  EXPECT_EQ(b->vspeed(), -5);
  EXPECT_EQ(b->xstart, 10);
  EXPECT_EQ(b->ystart, 20);
  EXPECT_GT(b->id, a->id);
  // An unknown type number yields null and a log line that names the number.
  EXPECT_EQ(f.w->create(999, 0, 0), nullptr);
  EXPECT_NE(f.w->log.back().find("999"), std::string::npos);
}

TEST(EngineLifecycle, IdsKeepGrowingAndFindLooksThemUp) {
  Fixture f;
  Instance* a = f.w->create(kPlain, 0, 0);
  Instance* b = f.w->create(kPlain, 0, 0);
  f.w->set_next_id(1);  // a numbering set too low (a load, say) never repeats an id
  Instance* c = f.w->create(kPlain, 0, 0);
  EXPECT_GT(c->id, b->id);
  for (Instance* i : {a, b, c}) EXPECT_EQ(f.w->find(i->id), i);
  EXPECT_EQ(f.w->find(b->id + 100), nullptr);
  f.w->destroy(*b);
  EXPECT_EQ(f.w->find(b->id), nullptr);
}

TEST(EngineLifecycle, DestroyRunsTheHandlerAtOnceAndFreesAtTheFrameEnd) {
  Fixture f;
  Instance* a = f.w->create(kThing, 10, 20);
  const int id = a->id;
  a->x = 33;
  f.w->destroy(*a);
  EXPECT_EQ(trace(), (Trace{"create:THING", "destroy:THING"}));
  EXPECT_FALSE(a->alive);
  EXPECT_EQ(a->x, 33);  // the last position stays readable
  EXPECT_EQ(f.w->count(kThing), 0);
  EXPECT_FALSE(f.w->exists(kThing));
  EXPECT_EQ(f.w->find(id), nullptr);
  // The point would be a hit if the instance still counted: a 16 x 16 box at (33, 20) spans x 33
  // to 49 and y 20 to 36.
  EXPECT_EQ(f.w->instance_position(40, 25, kThing), nullptr);
  f.w->destroy(*a);  // a second destroy does nothing
  EXPECT_EQ(trace().size(), 2u);
  EXPECT_EQ(f.w->instances().size(), 1u);  // still listed until the frame ends
  f.w->step();
  EXPECT_TRUE(f.w->instances().empty());
}

void destroy_again(Ctx& c) {
  trace().push_back("destroy");
  c.w.destroy(c.self);
}
void change_in_destroy(Ctx& c) {
  trace().push_back("destroy");
  c.w.change(c.self, kPlain, true);
}

TEST(EngineLifecycle, ADestroyHandlerThatDestroysOrChangesItsOwnInstanceEndsIt) {
  // Each handler calls back into the world for the instance being destroyed. The single trace
  // entry shows that the nested call does not start the handler again, which would otherwise
  // recurse without end.
  for (Handler h : {destroy_again, change_in_destroy}) {
    test::TestWorld tw;
    tw.type(kThing, "SELFISH").on(Ev::Destroy, h);
    tw.type(kPlain, "PLAIN");
    World& w = tw.start();
    trace().clear();
    Instance* a = w.create(kThing, 0, 0);
    w.destroy(*a);
    EXPECT_EQ(trace(), (Trace{"destroy"}));
    EXPECT_FALSE(a->alive);
  }
}

TEST(EngineLifecycle, ChangeKeepsTheInstanceAndSwitchesTheTypeDefaults) {
  for (bool events : {true, false}) {
    SCOPED_TRACE(events);
    Fixture f;
    Instance* a = f.w->create(kThing, 10, 20);
    a->x = 15;
    a->xprevious = 12;
    a->set_motion(270, 3);
    a->gravity = 0.25;
    a->alarm[4] = 9;
    a->set_var(var_key("hurt"), 2);
    a->image_xscale = -1;
    trace().clear();
    const int id = a->id;
    f.w->change(*a, kOtherThing, events);
    // The old type's destroy handler runs first, then the new type's create handler; without
    // events neither runs.
    EXPECT_EQ(trace(), events ? (Trace{"destroy:THING", "create:OTHERTHING"}) : Trace{});
    EXPECT_EQ(a->id, id);
    EXPECT_EQ(a->type, kOtherThing);
    EXPECT_EQ(a->x, 15);
    EXPECT_EQ(a->y, 20);
    EXPECT_EQ(a->xprevious, 12);
    if (!events) {
      EXPECT_EQ(a->direction(), 270);  // with events the creation handler sets its own start motion
    }
    // Values set on the instance itself, such as gravity, alarms and variables, survive the
    // change, while sprite, solid, visible and depth come from the new type.
    EXPECT_EQ(a->gravity, 0.25);
    EXPECT_EQ(a->alarm[4], 9);
    EXPECT_EQ(a->var(var_key("hurt")), 2);
    EXPECT_EQ(a->sprite, f.tw.assets.sprites.find("big"));
    EXPECT_TRUE(a->solid);
    EXPECT_FALSE(a->visible);
    EXPECT_EQ(a->depth, -3);
    EXPECT_EQ(f.w->count(kThing), 0);
    EXPECT_EQ(f.w->first(kOtherThing), a);
    // Mirrored about x = 15, the 32 pixel mask spans x -17 to 15 and y 20 to 52, so it holds (-10,
    // 45). The old 16 pixel mask would reach only to x -1 and y 36.
    EXPECT_EQ(f.w->instance_position(-10, 45, kOtherThing), a);  // the new, larger mask, mirrored
  }
}

TEST(EngineLifecycle, GivenMotionAfterAChangeIsTheCreatorsToKeep) {
  Fixture f;
  Instance* a = f.w->create(kPlain, 0, 0);
  a->set_motion(90, 6);
  f.w->change(*a, kThing, true);  // its creation handler sets (0, 1)
  EXPECT_EQ(a->direction(), 0);
  EXPECT_EQ(a->speed(), 1);
}

void spawn_twin(Instance& i, World& w) { w.create(kThing, i.x + 1, i.y); }

TEST(EngineLifecycle, LoopsOverATypeAreSafeWhileInstancesComeAndGo) {
  Fixture f;
  for (int k = 0; k < 3; ++k) f.w->create(kThing, k * 20.0, 0);
  f.w->create(kChildThing, 100, 0);
  EXPECT_EQ(f.w->count(kThing), 4);  // the child counts as a THING
  int visited = 0;
  f.w->for_each(kThing, [&](Instance& i) {
    ++visited;
    spawn_twin(i, *f.w);
  });
  // The loop covers the four instances present at its start; the twins made on the way are not
  // visited, or it would never finish.
  EXPECT_EQ(visited, 4);
  EXPECT_EQ(f.w->count(kThing), 8);
  visited = 0;
  f.w->for_each(kThing, [&](Instance& i) {
    ++visited;
    // Walking the list while destroying works because destroy only marks an instance as dead here;
    // the list keeps its entries until the frame ends.
    for (Instance* other : f.w->instances())
      if (other != &i && other->alive) f.w->destroy(*other);  // destroys the rest of the loop
  });
  EXPECT_EQ(visited, 1);
  visited = 0;
  f.w->for_each(kThing, [&](Instance& i) {
    ++visited;
    f.w->change(i, kPlain, false);
  });
  // Only the survivor of the previous loop is left to visit, and changing its type during the
  // visit does not upset the loop.
  EXPECT_EQ(visited, 1);
  EXPECT_EQ(f.w->count(kThing), 0);
  EXPECT_EQ(f.w->count(kPlain), 1);
}

}  // namespace
}  // namespace veldra
