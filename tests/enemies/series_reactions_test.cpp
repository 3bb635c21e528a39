// The reactions of the second-series ground enemies in the real game's
// types: the forward and upward shooters, the egg layer, the charger and the
// skull thrower, each by its firing rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "enemies/enemy_template.hpp"
#include "enemies/objects.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "walker_world.hpp"

namespace veldra {
namespace {

using test::kFloorTop;

struct ReactWorld : test::WalkerWorld {
  World& w_;
  ReactWorld() : w_(stage(4000)) { floor(0, kFloorTop, 4000); }
  // Puts the player's box where the member's box moved by dx lies.
  Instance& beside(Instance& p, const Instance& e, double dx) {
    const Box eb = w_.box_of(e), pb = w_.box_of(p);
    p.x += (eb.left + eb.right) / 2 + dx - (pb.left + pb.right) / 2;
    p.y += eb.bottom - pb.bottom;
    w_.sync(p);
    return p;
  }
  Instance& player_beside(const Instance& e, double dx) { return beside(*w_.create(obj::PLAYERDUMMY, 0, 0), e, dx); }
  bool played(const char* name) const {
    const auto& f = world->sound.this_frame();
    return std::any_of(f.begin(), f.end(), [&](const SoundRequest& r) { return r.name == name; });
  }
  // The steps, from 1, in which the member fired during `steps` steps.
  std::vector<int> firing_steps(int steps) {
    std::vector<int> at;
    for (int i = 1; i <= steps; ++i) {
      w_.step();
      if (played("EXPLOSIVES")) at.push_back(i);
    }
    return at;
  }
  // The bursts made in the last step (aged once at its end).
  size_t new_bursts() const {
    return static_cast<size_t>(std::count_if(world->particles.bursts.begin(), world->particles.bursts.end(),
                                             [](const ParticleBurst& b) { return b.age == 1; }));
  }
};

constexpr int kForwardShooters[] = {obj::DEDRIDER, obj::URAFATCAMEL, obj::HUNTER};

// Gate 0: a forward shooter facing right never fires, whatever side the
// player is on; facing left it fires at once.
TEST(SeriesShooters, ForwardShooterFacingRightNeverFires) {
  for (int type : kForwardShooters) {
    SCOPED_TRACE(type);
    ReactWorld t;
    Instance& e = t.still(type, 2000, enemy::kRight);
    t.player_beside(e, -200);
    t.player_beside(e, 200);
    EXPECT_TRUE(t.firing_steps(150).empty());
    e.set_motion(enemy::kLeft, 0);
    EXPECT_EQ(t.firing_steps(1), std::vector<int>{1});
  }
}

// Walking right into a left marker, it fires in the first step after the
// turn; then again 100 steps after each shot while the player stays.
TEST(SeriesShooters, ForwardShooterFiresTheStepAfterTurningThenEveryHundred) {
  for (int type : kForwardShooters) {
    SCOPED_TRACE(type);
    ReactWorld t;
    Instance& e = t.standing(type, 2000);
    Instance& mark = t.block_on(obj::TURNLEFTMARK, e);
    Instance& p = t.player_beside(e, -200);
    t.w_.step();
    EXPECT_FALSE(t.played("EXPLOSIVES")) << "still facing right in the marker's step";
    EXPECT_EQ(e.direction(), enemy::kLeft);
    t.w_.destroy(mark);
    e.set_motion(enemy::kLeft, 0);  // it stands, so the player stays in its band
    t.beside(p, e, -200);
    EXPECT_EQ(t.firing_steps(201), (std::vector<int>{1, 101, 201}));
  }
}

// With the player in both bands the left one is served: one shot, leftward,
// at 12 in direction 200 from 30 px below the shooter's origin.
TEST(SeriesShooters, LeftBandWinsAndTheShotLeavesTwentyDegreesBelowTheHorizontal) {
  ReactWorld t;
  Instance& e = t.still(obj::HUNTER, 2000, enemy::kLeft);
  t.player_beside(e, -200);
  t.player_beside(e, 200);
  t.w_.step();
  ASSERT_EQ(t.w_.count(obj::SHOT1035), 1);
  const Instance& shot = *t.w_.first(obj::SHOT1035);
  EXPECT_NEAR(shot.hspeed(), -11.276, 1e-3);
  EXPECT_NEAR(shot.vspeed(), 4.104, 1e-3);
  EXPECT_NEAR(shot.x - shot.hspeed(), e.x, 1e-9);
  EXPECT_NEAR(shot.y - shot.vspeed(), e.y + 30, 1e-9);
  ASSERT_EQ(t.new_bursts(), 1u);
  EXPECT_EQ(t.w_.particles.bursts.back().color, bgr(118, 99, 41));
  EXPECT_EQ(t.w_.particles.bursts.back().kind, BurstKind::RisingSmoke);
}

// RHINOMAN turns to the player's side as it fires, upward 20 degrees off the
// upright; after 100 steps it may turn, after 100 more it is ready again.
TEST(SeriesShooters, RhinomanTurnsToThePlayerFiresUpwardAndRestsTwoHundred) {
  struct Case {
    double dx;
    double way, shot_way;
  } cases[] = {{-200, enemy::kLeft, 110}, {200, enemy::kRight, 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    ReactWorld t;
    Instance& e = t.still(obj::RHINOMAN, 2000, enemy::kLeft);
    Instance& p = t.player_beside(e, c.dx);
    t.w_.step();
    t.w_.destroy(p);  // the rest alone is watched
    ASSERT_EQ(t.w_.count(obj::SHOT1035), 1);
    EXPECT_DOUBLE_EQ(t.w_.first(obj::SHOT1035)->direction(), c.shot_way);
    EXPECT_EQ(e.direction(), c.way);
    EXPECT_EQ(e.speed(), 4);
    for (int i = 0; i < 100; ++i) t.w_.step();
    EXPECT_FALSE(enemy::ready(e));
    EXPECT_EQ(e.speed(), 4);
    EXPECT_TRUE(e.direction() == enemy::kLeft || e.direction() == enemy::kRight);
    for (int i = 0; i < 99; ++i) t.w_.step();
    EXPECT_FALSE(enemy::ready(e));
    t.w_.step();
    EXPECT_TRUE(enemy::ready(e));
  }
}

// While cooling down it keeps walking its way, the player on either side.
TEST(SeriesShooters, RhinomanCoolingDownKeepsWalkingItsWay) {
  ReactWorld t;
  Instance& e = t.still(obj::RHINOMAN, 2000, enemy::kLeft);
  Instance& p = t.player_beside(e, 200);
  t.w_.step();
  ASSERT_EQ(e.direction(), enemy::kRight);
  for (int i = 0; i < 20; ++i) {
    t.beside(p, e, -200);
    t.w_.step();
    EXPECT_FALSE(t.played("EXPLOSIVES"));
    EXPECT_EQ(e.direction(), enemy::kRight);
  }
}

// Gate 180: the frost king lays its egg where it stands unless it faces
// left, with the left band tried first.
TEST(SeriesShooters, FrostKingLaysALargeEggWhereItStandsUnlessFacingLeft) {
  struct Case {
    double direction, dx;
    int eggs;
  } cases[] = {{enemy::kRight, -200, 1}, {enemy::kRight, 200, 1}, {enemy::kLeft, -200, 0}, {enemy::kLeft, 200, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction + c.dx);
    ReactWorld t;
    Instance& king = t.still(obj::PENGUINOKING, 2000, c.direction);
    t.player_beside(king, c.dx);
    const double x = king.x, y = king.y;
    t.w_.step();
    ASSERT_EQ(t.w_.count(obj::LARGEEGGWEAPON), c.eggs);
    EXPECT_EQ(t.played("EXPLOSIVES"), c.eggs == 1);
    if (c.eggs) {
      const Instance& egg = *t.w_.first(obj::LARGEEGGWEAPON);
      EXPECT_EQ(egg.speed(), 0);
      EXPECT_EQ(egg.xstart, x);
      EXPECT_EQ(egg.ystart, y);
    }
  }
}

// The polar bear smokes and charges at 8 in every step the player stays
// 40 px to its right, and keeps 8 until the next marker sets 6 again.
TEST(SeriesShooters, PolarBearSmokesEveryStepAndChargesAtEightUntilAMarker) {
  ReactWorld t;
  Instance& bear = t.still(obj::POLARBEAR, 1000, enemy::kRight);
  Instance& p = t.player_beside(bear, 40);
  for (int i = 0; i < 10; ++i) {
    t.beside(p, bear, 40);
    t.w_.step();
    EXPECT_EQ(t.new_bursts(), 1u) << "step " << i;
    EXPECT_EQ(t.w_.particles.bursts.back().color, bgr(255, 255, 255));
    EXPECT_EQ(bear.hspeed(), 8);
    EXPECT_EQ(t.sprite_of(bear).name, "smkwbearR");
  }
  t.w_.destroy(p);
  for (int i = 0; i < 30; ++i) t.w_.step();
  EXPECT_EQ(bear.hspeed(), 8);
  EXPECT_EQ(t.new_bursts(), 0u);
  Instance& mark = t.block_on(obj::TURNRIGHTMARK, bear);
  t.w_.step();
  t.w_.destroy(mark);
  EXPECT_EQ(bear.hspeed(), 6);
}

// Charging left shuts its own gate: one burst, then it runs on at 8.
TEST(SeriesShooters, PolarBearChargingLeftSmokesOnce) {
  ReactWorld t;
  Instance& bear = t.still(obj::POLARBEAR, 2000, enemy::kRight);
  Instance& p = t.player_beside(bear, -40);
  t.w_.step();
  EXPECT_EQ(t.new_bursts(), 1u);
  EXPECT_EQ(bear.hspeed(), -8);
  for (int i = 0; i < 5; ++i) {
    t.beside(p, bear, -40);
    t.w_.step();
    EXPECT_EQ(t.new_bursts(), 0u);
  }
  EXPECT_EQ(t.sprite_of(bear).name, "smkwbearL");
}

// The carnal faces the player and throws a skull at it every 12 steps;
// each new throw bends every earlier skull of that side toward the player.
TEST(SeriesShooters, CarnalsSecondSkullBendsTheFirstTowardThePlayer) {
  ReactWorld t;
  Instance& carnal = t.still(obj::CARNAL, 2000, enemy::kRight);
  Instance& p = t.player_beside(carnal, 200);
  t.w_.step();
  EXPECT_EQ(t.sprite_of(carnal).name, "bloodcarnalR");
  ASSERT_EQ(t.w_.count(obj::WHITESKULLR), 1);
  Instance& first = *t.w_.first(obj::WHITESKULLR);
  const double first_way = first.direction();
  EXPECT_EQ(first.speed(), 12);
  for (int i = 0; i < 11; ++i) t.w_.step();
  EXPECT_EQ(t.w_.count(obj::WHITESKULLR), 1) << "cooling down for 12 steps";
  p.y -= 20;  // the player rises a little, still in the band
  t.w_.sync(p);
  const double px = p.x, py = p.y;
  t.w_.step();
  ASSERT_EQ(t.w_.count(obj::WHITESKULLR), 2);
  const double bent = std::atan2(first.y - py, px - first.x) * 180 / M_PI;
  EXPECT_NE(first.direction(), first_way);
  EXPECT_NEAR(first.direction(), std::fmod(bent + 360, 360), 1e-6);
}

}  // namespace
}  // namespace veldra
