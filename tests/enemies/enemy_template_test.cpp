// The patrol template's shared rules on tiny stages: floor-follow, solid
// landing, markers, the enemy wall, facing sprites, the band, the gate and
// the cooldown.
#include <gtest/gtest.h>

#include "enemies/enemy_template.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

using enemy::Band;
using enemy::FacingGate;
using enemy::Side;

constexpr int kSetWalker = 30001;  // set-direction markers at speed 8
constexpr int kReverser = 30002;   // reverse rule at the markers
constexpr int kStill = 30003;      // floor-follow and solid landing only
// Height of both walker sprites. Their origin is the top middle of the box, so y is the top of the
// head, and x - 16 and x + 16 are the left and right edges.
constexpr int kEnemyHeight = 64;

// The sprite is picked from the direction in each step, so the marker and wall handlers need only
// change the motion and the facing follows.
void walker_step(Ctx& c) {
  enemy::floor_follow(c.w, c.self);
  enemy::face_by_direction(c.self, c.w.sprites().find("walkerL"), c.w.sprites().find("walkerR"));
}

// A small type table built from plain boxes, so positions can be worked out by hand. Types are
// registered before start() makes the world, and a test that needs one more adds it before that
// call too.
struct TemplateWorld : test::TestWorld {
  TemplateWorld() {
    sprite("walkerR", 32, kEnemyHeight, 16, 0);
    sprite("walkerL", 32, kEnemyHeight, 16, 0);
    sprite("floor", 1200, 16);
    sprite("block", 32, 96);
    sprite("mark", 4, 64);
    sprite("warrior", 32, 64);
    type(obj::MAINFLOOR, "MAINFLOOR").sprite("floor");
    type(obj::MAINFLOORSOLID, "MAINFLOORSOLID").sprite("block").solid();
    type(obj::TURNLEFTMARK, "TURNLEFTMARK").sprite("mark").visible(false);
    type(obj::TURNRIGHTMARK, "TURNRIGHTMARK").sprite("mark").visible(false);
    type(obj::ENEMYWALL, "ENEMYWALL").sprite("mark").visible(false);
    type(obj::PLAYERDUMMY, "PLAYERDUMMY").sprite("warrior");
    // Returns the type's builder, so a member can chain its own steering rules onto the shared
    // step and solid landing.
    auto common = [&](int n, const char* name) {
      return type(n, name).sprite("walkerR").on(Ev::Step, walker_step).collide(obj::MAINFLOORSOLID, enemy::land_on_solid);
    };
    common(kStill, "STILL");
    common(kSetWalker, "SETWALKER")
        .collide(obj::TURNRIGHTMARK, enemy::turn_right_at_mark<8>)
        .collide(obj::TURNLEFTMARK, enemy::turn_left_at_mark<8>)
        .collide(obj::ENEMYWALL, enemy::reverse_at_wall);
    // No handler for ENEMYWALL: the case that walks through the wall depends on this.
    common(kReverser, "REVERSER")
        .collide(obj::TURNRIGHTMARK, enemy::reverse_at_mark)
        .collide(obj::TURNLEFTMARK, enemy::reverse_at_mark);
  }
  Instance& make(int type, double x, double y, double direction = 0, double speed = 0) {
    Instance& i = *w().create(type, x, y);
    i.set_motion(direction, speed);
    return i;
  }
  // Standing on a main floor at 400 gives 402, which is y = 338; resting on a solid at 400 gives
  // 400.
  double foot(const Instance& i) const { return i.y + kEnemyHeight; }
};

TEST(EnemyTemplate, FastFallIsHalvedOntoAMainFloorAndStandsTwoPixelsIn) {
  TemplateWorld t;
  World& w = t.start(2000, 1000);
  Instance& floor = *w.create(obj::MAINFLOOR, 0, 400);
  // The foot starts at 360, 40 px above the floor, falling at 10, so the speed is still above 6
  // when the look-ahead first meets the floor.
  Instance& e = t.make(kStill, 100, 400 - kEnemyHeight - 40, 270, 10);
  double fastest_after_touch = 0;
  for (int i = 0; i < 40; ++i) {
    // Asked before the step, at the place the current fall would reach, so the speed read after
    // the step is the one left once the floor has been met.
    const bool meets = w.place_meeting(e, e.x, e.y + e.vspeed(), obj::MAINFLOOR);
    w.step();
    if (meets) fastest_after_touch = std::max(fastest_after_touch, e.vspeed());
  }
  // Guards the next check: if the floor were never met while falling, the maximum would stay 0 and
  // pass the limit of 6 unnoticed.
  EXPECT_GT(fastest_after_touch, 0);
  EXPECT_LE(fastest_after_touch, 6) << "a fall above 6 meeting the floor is halved";
  EXPECT_EQ(e.vspeed(), 0);
  EXPECT_EQ(e.gravity, 0);
  EXPECT_DOUBLE_EQ(t.foot(e), 402);
  EXPECT_EQ(e.var(enemy::platformm_key()), floor.id);
  EXPECT_EQ(e.var(enemy::jump_key(), 1), 0) << "standing clears jump";
}

TEST(EnemyTemplate, RidesAMovingMainFloor) {
  TemplateWorld t;
  World& w = t.start(2000, 1000);
  Instance& floor = *w.create(obj::MAINFLOOR, 0, 400);
  Instance& e = t.make(kStill, 100, 402 - kEnemyHeight);
  // One step on the resting floor lets the enemy take it as its platform before it moves. Ten
  // steps at (3, -1) then carry x from 100 to 130 and the floor from 400 to 390.
  w.step();
  floor.set_components(3, -1);
  for (int i = 0; i < 10; ++i) w.step();
  EXPECT_DOUBLE_EQ(e.x, 130);
  EXPECT_DOUBLE_EQ(t.foot(e), floor.y + 2);
  EXPECT_DOUBLE_EQ(floor.y, 390);
}

TEST(EnemyTemplate, RisesThroughAMainFloorAndStandsOnItFalling) {
  TemplateWorld t;
  World& w = t.start(2000, 1000);
  Instance& floor = *w.create(obj::MAINFLOOR, 0, 400);
  // Starts wholly below the 16 px floor with its foot at 484. Rising at 5 against gravity 0.1 it
  // climbs about 125 px, enough for the 84 px to the floor's top; a clearly stronger gravity would
  // turn it back too early.
  Instance& e = t.make(kStill, 100, 420, 90, 5);
  bool went_above = false;
  for (int i = 0; i < 200; ++i) {
    w.step();
    went_above = went_above || t.foot(e) < floor.y;
  }
  EXPECT_TRUE(went_above) << "gravity stays 0.1 while rising through";
  EXPECT_EQ(e.vspeed(), 0);
  EXPECT_DOUBLE_EQ(t.foot(e), 402);
}

TEST(EnemyTemplate, LandsOnASolidFloorByContact) {
  TemplateWorld t;
  World& w = t.start(2000, 1000);
  w.create(obj::MAINFLOORSOLID, 84, 400);
  // The gap of 7 px is no multiple of the speed: one step brings the foot to about 398 and the
  // next would enter the block. Being put back alone would leave it hanging short of 400.
  Instance& e = t.make(kStill, 100, 400 - kEnemyHeight - 7, 270, 5);
  for (int i = 0; i < 10; ++i) w.step();
  EXPECT_DOUBLE_EQ(t.foot(e), 400) << "moved down to contact after the put-back";
  EXPECT_EQ(e.vspeed(), 0);
  EXPECT_EQ(e.gravity, 0);
}

TEST(EnemyTemplate, ASolidFloorMetSideOnStopsTheWalkerUnturned) {
  TemplateWorld t;
  World& w = t.start(2000, 1000);
  w.create(obj::MAINFLOOR, 0, 400);
  Instance& block = *w.create(obj::MAINFLOORSOLID, 200, 320);
  Instance& e = t.make(kSetWalker, 100, 402 - kEnemyHeight, 0, 4);
  for (int i = 0; i < 40; ++i) w.step();
  // x + 16 is the right edge. At 4 px a step it must end less than one step from the block, and 40
  // steps are more than the 21 needed to cover the 84 px.
  EXPECT_LE(e.x + 16, block.x);
  EXPECT_GT(e.x + 16, block.x - 4) << "it walked up to the block";
  EXPECT_EQ(e.direction(), 0);
  EXPECT_EQ(e.sprite, w.sprites().find("walkerR"));
}

TEST(EnemyTemplate, MarkersAndTheWallSteerByTheMembersRule) {
  struct Case {
    const char* what;
    int type, steer;
    double start_direction, start_speed;
    double hspeed_after;
    const char* sprite_after;
  };
  const Case cases[] = {
      {"set rule, right mark, speed changes", kSetWalker, obj::TURNRIGHTMARK, 180, 4, 8, "walkerR"},
      {"set rule, left mark, speed changes", kSetWalker, obj::TURNLEFTMARK, 0, 6, -8, "walkerL"},
      {"set rule, right mark already right", kSetWalker, obj::TURNRIGHTMARK, 0, 4, 8, "walkerR"},
      {"reverse rule, right mark", kReverser, obj::TURNRIGHTMARK, 180, 4, 4, "walkerR"},
      {"reverse rule, left mark", kReverser, obj::TURNLEFTMARK, 0, 6, -6, "walkerL"},
      {"enemy wall, walking right", kSetWalker, obj::ENEMYWALL, 0, 4, -4, "walkerL"},
      {"enemy wall, walking left", kSetWalker, obj::ENEMYWALL, 180, 6, 6, "walkerR"},
      {"no wall rule passes the wall", kReverser, obj::ENEMYWALL, 0, 4, 4, "walkerR"},
  };
  for (const Case& c : cases) {
    TemplateWorld t;
    World& w = t.start(2000, 1000);
    // Starts well left of 0 because a walker sent left at 8 ends near x = -10; it needs floor
    // under it there to keep vspeed at 0.
    w.create(obj::MAINFLOOR, -400, 400);
    // Puts the walker on the side from which its start direction leads to the marker at 200.
    const double from = c.start_direction == 0 ? 100 : 300;
    w.create(c.steer, 200, 402 - kEnemyHeight);
    Instance& e = t.make(c.type, from, 402 - kEnemyHeight, c.start_direction, c.start_speed);
    for (int i = 0; i < 40; ++i) w.step();
    // Clear of the marker by now, so the speed checked below is the settled one. A reversed walker
    // leaves at the speed it came in with, so it backs out in one step and is not turned twice.
    EXPECT_FALSE(w.place_meeting(e, e.x, e.y, c.steer)) << c.what;
    EXPECT_DOUBLE_EQ(e.hspeed(), c.hspeed_after) << c.what;
    EXPECT_EQ(e.vspeed(), 0) << c.what;
    EXPECT_EQ(e.sprite, w.sprites().find(c.sprite_after)) << c.what;
  }
}

// The band is a window of the enemy's own size at the offset, not a range.
TEST(EnemyTemplate, TheBandSeesAtTheOffsetNotNearer) {
  struct Case {
    double player_dx;  // player's box left edge from the enemy's box left edge
    Side seen;
  };
  // Both boxes are 32 px wide, so a window 200 px away meets the player only while the left edges
  // are less than 32 px apart: at 50 the player is 150 px short of it, at -400 it is 200 px
  // beyond.
  const Case cases[] = {{-50, Side::None}, {-200, Side::Left}, {50, Side::None}, {200, Side::Right}, {-400, Side::None}};
  for (const Case& c : cases) {
    TemplateWorld t;
    World& w = t.start(2000, 1000);
    Instance& e = t.make(kStill, 500, 300);
    w.create(obj::PLAYERDUMMY, e.x - 16 + c.player_dx, 300);
    EXPECT_EQ(enemy::detect_player(w, e, Band{}), c.seen) << c.player_dx;
  }
}

TEST(EnemyTemplate, AGatedEnemyFacingTheGatedWayNeverReacts) {
  struct Case {
    FacingGate gate;
    double facing;
    bool reacts;
  };
  const Case cases[] = {
      {FacingGate::NotFacingLeft, enemy::kLeft, false},  {FacingGate::NotFacingLeft, enemy::kRight, true},
      {FacingGate::NotFacingRight, enemy::kRight, false}, {FacingGate::NotFacingRight, enemy::kLeft, true},
      {FacingGate::Never, enemy::kLeft, false},          {FacingGate::Never, enemy::kRight, false},
      {FacingGate::None, enemy::kLeft, true},
  };
  for (const Case& c : cases) {
    // The player is tried on both sides because the gate goes by the enemy's facing, not by where
    // the player is.
    for (double player_dx : {-200.0, 200.0}) {
      TemplateWorld t;
      World& w = t.start(2000, 1000);
      // Speed 0 keeps the enemy in place while its direction still gives the facing.
      Instance& e = t.make(kStill, 500, 300, c.facing, 0);
      enemy::make_ready(e);
      w.create(obj::PLAYERDUMMY, e.x - 16 + player_dx, 300);
      const Side side = enemy::watch(w, e, Band{}, c.gate, 0, 100);
      EXPECT_EQ(side != Side::None, c.reacts) << static_cast<int>(c.gate) << " " << c.facing << " " << player_dx;
      // A reaction uses up the readiness; a refused one leaves it, so the enemy can react as soon
      // as its facing allows.
      EXPECT_EQ(enemy::ready(e), !c.reacts);
    }
  }
}

TEST(EnemyTemplate, TheCooldownHoldsTheNextReactionUntilItsTimerEnds) {
  TemplateWorld t;
  // The handler sits on timer 1, the same number passed to watch() below; on another timer the
  // enemy would never become ready again.
  t.type(30004, "WATCHER").sprite("walkerR").alarm(1, enemy::cooldown_over);
  World& w = t.start(2000, 1000);
  Instance& e = t.make(30004, 500, 300);
  enemy::make_ready(e);
  w.create(obj::PLAYERDUMMY, e.x - 16 + 200, 300);
  EXPECT_EQ(enemy::watch(w, e, Band{}, FacingGate::None, 1, 5), Side::Right);
  int held = 0;
  // Watching while not ready must not restart the timer, or the wait would never end. The bound of
  // 20 turns that into a failed count instead of an endless loop.
  while (enemy::watch(w, e, Band{}, FacingGate::None, 1, 5) == Side::None && held < 20) {
    w.step();
    ++held;
  }
  EXPECT_EQ(held, 5);
}

}  // namespace
}  // namespace veldra
