// Collisions: solids and the put-back, every frame of overlap, descendants,
// both sides, and instances destroyed or changed during the phase.
#include <gtest/gtest.h>

#include "engine/world.hpp"
#include "support/test_world.hpp"
#include "trace.hpp"

namespace veldra {
namespace {
using test::mark_type;
using test::trace;
using test::Trace;

// Places small boxes so that they overlap at a known frame, runs the world for a few frames and
// checks what the collision phase did. The solid tests read positions and the hit counters; the
// others compare the shared trace, to which handlers add a label with a type name or an id.
// Instances act in the order they were placed, and much of the expected order rests on that. The
// counters and the trace are global, so they are reset before the frames that count.
enum { kMover = 1, kWall, kPrey, kPreyChild, kHunter, kOther };

int g_hits = 0;
double g_x_in_handler = 0;
// The x seen here tells whether the put-back came before the handler: 4 is the place before the
// overlapping move, 8 or more the place after it.
void hit_count(Ctx& c) {
  ++g_hits;
  g_x_in_handler = c.self.x;
}
void hit_jump(Ctx& c) {
  hit_count(c);
  c.self.set_vspeed(-40);
}
void hit_stop(Ctx& c) {
  hit_count(c);
  c.self.set_hspeed(0);
}

// A 16 px mover at x 0 runs right at 4 px a step towards a wall at x 20.
struct SolidCase {
  const char* name;
  bool wall_solid;
  Handler handler;  // the mover's handler for the wall, nullptr = none
  double x, y;      // after three frames
  int hits;
  double x_in_handler;
};

// Frame 1 takes the mover to x 4, where its right edge only touches the wall at 20. Frame 2 takes
// it to 8, an overlap, so it goes back to 4, the handler runs, and it moves again with the speed
// the handler left. An unchanged speed overlaps again and it ends at 4; a vspeed of -40 clears the
// wall at (8, -40), and frame 3 ends at (12, -80).
TEST(EngineCollisions, SolidPartnersPutTheMoverBackAndMoveItOnceMore) {
  const SolidCase cases[] = {
      {"put back, the move again overlaps", true, hit_count, 4, 0, 2, 4},
      {"put back, the move again is free", true, hit_jump, 12, -80, 1, 4},
      {"put back, the handler stops it", true, hit_stop, 4, 0, 1, 4},
      {"no handler for a solid: no put-back", true, nullptr, 12, 0, 0, 0},
      {"a partner that is not solid: no put-back", false, hit_count, 12, 0, 2, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_hits = 0;
    g_x_in_handler = 0;
    test::TestWorld tw;
    tw.sprite("box", 16, 16);
    auto mover = tw.type(kMover, "MOVER").sprite("box");
    if (c.handler) mover.collide(kWall, c.handler);
    tw.type(kWall, "WALL").sprite("box").solid(c.wall_solid);
    SceneDef s;
    s.name = "SOLIDS";
    s.instances = {test::placed("MOVER", 0, 0), test::placed("WALL", 20, 0)};
    World& w = tw.start(s);
    Instance& m = *w.first(kMover);
    m.set_hspeed(4);
    tw.run(3);
    EXPECT_EQ(m.x, c.x);
    EXPECT_EQ(m.y, c.y);
    EXPECT_EQ(g_hits, c.hits);
    EXPECT_EQ(g_x_in_handler, c.x_in_handler);
  }
}

// The landing on a solid floor: the engine has put the walker back, the
// handler moves it down to contact and ends its fall.
void land(Ctx& c) {
  // The put-back can leave a gap above the floor, which the contact move closes, going down by no
  // more than the fall speed. A touch from the side has no downward speed or finds the way down
  // free, and skips it.
  if (c.self.vspeed() > 0 && !c.w.place_free(c.self, c.self.x, c.self.y + c.self.vspeed()))
    c.w.move_contact_solid(c.self, 270, c.self.vspeed());
  c.self.set_vspeed(0);
}

// The floor's top is at 100 and the box is 16 high, so the faller rests at y 84. The runner
// overlaps the block's height range and is put back to 204 each time it tries 206. Its handler
// only zeroes vspeed, so hspeed and direction must come through unchanged.
TEST(EngineCollisions, AFallEndsInContactWithASolidFloorAndASideTouchStopsWithoutTurning) {
  test::TestWorld tw;
  tw.sprite("box", 16, 16);
  tw.sprite("floor", 64, 16);
  tw.type(kMover, "WALKER").sprite("box").collide(kWall, land);
  tw.type(kWall, "FLOORSOLID").sprite("floor").solid();
  SceneDef s;
  s.name = "LANDING";
  s.instances = {test::placed("WALKER", 0, 50), test::placed("FLOORSOLID", 0, 100),
                 test::placed("WALKER", 200, 84), test::placed("FLOORSOLID", 220, 80)};
  World& w = tw.start(s);
  Instance& faller = *w.instances()[0];
  Instance& runner = *w.instances()[2];
  faller.gravity = 1;
  runner.set_hspeed(2);
  tw.run(20);
  EXPECT_EQ(faller.y + 16, 100);
  EXPECT_EQ(faller.vspeed(), 0);
  EXPECT_EQ(runner.x, 204);  // stopped against the block's side
  EXPECT_EQ(runner.hspeed(), 2);
  EXPECT_EQ(runner.direction(), 0);
}

TEST(EngineCollisions, HandlersFireEveryFrameOfOverlapForThePartnerAndItsDescendants) {
  struct Case {
    // A child partner sets off the handler for its parent as well as its own, the parent's first
    // here; the nearer match does not replace the other.
    const char* prey;
    Trace per_frame;
  };
  // The hunter has a handler for PREY and another for its child PREYCHILD.
  const Case cases[] = {
      {"PREY", {"prey:HUNTER"}},
      {"PREYCHILD", {"prey:HUNTER", "child:HUNTER"}},
      {"OTHER", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prey);
    test::TestWorld tw;
    tw.sprite("box", 16, 16);
    tw.type(kHunter, "HUNTER").sprite("box").collide(kPrey, mark_type<"prey">).collide(kPreyChild, mark_type<"child">);
    tw.type(kPrey, "PREY").sprite("box");
    tw.type(kPreyChild, "PREYCHILD").sprite("box").parent(kPrey);
    tw.type(kOther, "OTHER").sprite("box");
    SceneDef s;
    s.name = "OVERLAP";
    s.instances = {test::placed("HUNTER", 10, 10), test::placed(c.prey, 15, 15)};
    tw.start(s);
    trace().clear();
    tw.run(3);
    Trace expect;
    for (int f = 0; f < 3; ++f) expect.insert(expect.end(), c.per_frame.begin(), c.per_frame.end());
    EXPECT_EQ(trace(), expect);
  }
}

TEST(EngineCollisions, BothSidesRunTheirOwnHandlersAndInheritedOnes) {
  test::TestWorld tw;
  tw.sprite("box", 16, 16);
  tw.type(kMover, "LEFTY").sprite("box").collide(kWall, mark_type<"meets">);
  tw.type(kWall, "RIGHTY").sprite("box").collide(kMover, mark_type<"meets">);
  // The child has no handler of its own. It runs the one LEFTY has for RIGHTY, and RIGHTY's
  // handler for LEFTY accepts it as a partner; the trace shows the instance's own type, not the
  // one that declared the handler.
  tw.type(kOther, "LEFTYCHILD").sprite("box").parent(kMover);
  SceneDef s;
  s.name = "BOTH";
  s.instances = {test::placed("LEFTYCHILD", 0, 0), test::placed("RIGHTY", 8, 8)};
  tw.start(s);
  trace().clear();
  tw.run(1);
  EXPECT_EQ(trace(), (Trace{"meets:LEFTYCHILD", "meets:RIGHTY"}));
}

// Destroyed or changed instances take no further part as what they were.
void destroy_other(Ctx& c) {
  trace().push_back("kill:" + std::to_string(c.self.id));
  c.w.destroy(*c.other);
}
void destroy_self(Ctx& c) {
  trace().push_back("self:" + std::to_string(c.self.id));
  c.w.destroy(c.self);
  trace().push_back("after:" + std::to_string(c.self.id));  // the rest of the handler still runs
}
void change_self(Ctx& c) {
  trace().push_back("change:" + std::to_string(c.self.id));
  c.w.change(c.self, kOther, false);
}

struct FateCase {
  const char* name;
  Handler hunter;  // the hunters' handler for the prey
  int hunters, prey;
  Trace expect;  // ids: hunters from 100001, then the prey
};

// All hunters and prey overlap, so anything missing from the trace was held back by the destroy or
// the change. With two hunters and two prey, 100001 takes both and 100002 finds nothing. "prey
// hits" never shows, since by the prey's turn either they are gone or the hunter is no longer a
// HUNTER.
TEST(EngineCollisions, DestroyedOrChangedInstancesTakeNoFurtherPart) {
  const FateCase cases[] = {
      {"a destroyed target is hit once", destroy_other, 2, 1, {"kill:100001"}},
      {"a destroyed hunter hits nothing more", destroy_self, 1, 2, {"self:100001", "after:100001"}},
      {"a changed hunter hits nothing more as what it was", change_self, 1, 2, {"change:100001"}},
      {"a hunter takes every target it meets", destroy_other, 2, 2, {"kill:100001", "kill:100001"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld tw;
    tw.sprite("box", 16, 16);
    tw.type(kHunter, "HUNTER").sprite("box").collide(kPrey, c.hunter);
    tw.type(kPrey, "PREY").sprite("box").collide(kHunter, mark_type<"prey hits">);
    tw.type(kOther, "PLAIN").sprite("box");
    SceneDef s;
    s.name = "FATES";
    for (int k = 0; k < c.hunters; ++k) s.instances.push_back(test::placed("HUNTER", 0, 0));
    for (int k = 0; k < c.prey; ++k) s.instances.push_back(test::placed("PREY", 4, 4));
    tw.start(s);
    trace().clear();
    tw.run(1);
    EXPECT_EQ(trace(), c.expect);
  }
}

// A handler that carries its instance far away: the partners it meets there
// (later in instance order) are met in the same frame, none twice.
void meet_and_leap(Ctx& c) {
  trace().push_back("meets " + std::to_string(c.other->id));
  // Only the first meeting makes it leap; at x 500 the test fails and it stays.
  if (c.self.x < 100) {
    c.self.x = 500;
    c.self.y = 500;
  }
}

// The hunter meets 100002 at the start, leaps to (500, 500) and there meets 100003. The prey
// 100004 at (8, 8) overlapped the old place, but its turn comes after the leap, so it is not met.
TEST(EngineCollisions, AnInstanceMovedByItsHandlerMeetsWhatItReaches) {
  test::TestWorld tw;
  tw.sprite("box", 16, 16);
  tw.type(kHunter, "HUNTER").sprite("box").collide(kPrey, meet_and_leap);
  tw.type(kPrey, "PREY").sprite("box");
  SceneDef s;
  s.name = "LEAP";
  s.width = 1000;
  s.height = 1000;
  s.instances = {test::placed("HUNTER", 0, 0), test::placed("PREY", 4, 4), test::placed("PREY", 504, 504),
                 test::placed("PREY", 8, 8)};
  tw.start(s);
  trace().clear();
  tw.run(1);
  EXPECT_EQ(trace(), (Trace{"meets 100002", "meets 100003"}));
}

TEST(EngineCollisions, AnInstanceChangedInPlaceIsMetAsWhatItBecame) {
  test::TestWorld tw;
  tw.sprite("box", 16, 16);
  tw.type(kHunter, "HUNTER").sprite("box").collide(kPrey, mark_type<"meets">);
  tw.type(kPrey, "PREY").sprite("box");
  tw.type(kOther, "PLAIN").sprite("box");
  SceneDef s;
  s.name = "CHANGED";
  s.instances = {test::placed("HUNTER", 0, 0), test::placed("PLAIN", 4, 4)};
  World& w = tw.start(s);
  trace().clear();
  tw.run(2);
  EXPECT_TRUE(trace().empty());
  // Nothing moves here, so the engine has to notice the new type without a change of position.
  w.change(*w.instances()[1], kPrey, false);  // same place, same box
  tw.run(1);
  EXPECT_EQ(trace(), (Trace{"meets:HUNTER"}));
}

// A partner one handler changes is met by the later handlers as what it became.
void turn_other_plain(Ctx& c) {
  trace().emplace_back("turns");
  c.w.change(*c.other, kOther, false);
}

// In the first frame the partner is PREY for one handler and PLAIN for the next, so both run. In
// the second it is PLAIN from the start, and only the handler for that type runs.
TEST(EngineCollisions, APartnerChangedByOneHandlerMeetsTheLaterOnesAsWhatItBecame) {
  test::TestWorld tw;
  tw.sprite("box", 16, 16);
  tw.type(kHunter, "HUNTER").sprite("box").collide(kPrey, turn_other_plain).collide(kOther, test::mark<"meets plain">);
  tw.type(kPrey, "PREY").sprite("box");
  tw.type(kOther, "PLAIN").sprite("box");
  SceneDef s;
  s.name = "TURNED";
  s.instances = {test::placed("HUNTER", 0, 0), test::placed("PREY", 4, 4)};
  tw.start(s);
  trace().clear();
  tw.run(1);
  EXPECT_EQ(trace(), (Trace{"turns", "meets plain"}));
  trace().clear();
  tw.run(1);
  EXPECT_EQ(trace(), (Trace{"meets plain"}));
}

TEST(EngineCollisions, ATargetDestroyedByOneHandlerMeetsNoLaterHandler) {
  test::TestWorld tw;
  tw.sprite("box", 16, 16);
  // PREYCHILD matches both handlers, so without the destroy the trace would also hold a child
  // entry.
  tw.type(kHunter, "HUNTER").sprite("box").collide(kPrey, destroy_other).collide(kPreyChild, mark_type<"child">);
  tw.type(kPrey, "PREY").sprite("box");
  tw.type(kPreyChild, "PREYCHILD").sprite("box").parent(kPrey);
  SceneDef s;
  s.name = "ONCE";
  s.instances = {test::placed("HUNTER", 0, 0), test::placed("PREYCHILD", 4, 4)};
  tw.start(s);
  trace().clear();
  tw.run(1);
  EXPECT_EQ(trace(), (Trace{"kill:100001"}));
}

}  // namespace
}  // namespace veldra
