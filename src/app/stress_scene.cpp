#include "app/stress_scene.hpp"

#include <algorithm>
#include <cmath>

namespace veldra {

namespace {
// Numbers far above the game's own.
enum : int { kFloor = 9001, kWalker, kTurnLeft, kTurnRight, kShot, kPickup };
constexpr int kFirePeriod = 90, kShotLife = 30;  // a steady stream of shots

void walker_create(Ctx& c) {
  c.self.set_motion(c.w.rng.chance(2) ? 0 : 180, 2);
  c.self.gravity = 0.5;
  c.self.alarm[0] = c.w.rng.range(1, kFirePeriod);
}
void walker_fire(Ctx& c) {
  double dir = c.self.hspeed() >= 0 ? 0 : 180;
  c.w.create_moving(kShot, c.self.x, c.self.y - 8, 6, dir);
  c.self.alarm[0] = kFirePeriod;
}
void walker_land(Ctx& c) {
  if (c.self.vspeed() > 0 && !c.w.place_free(c.self, c.self.x, c.self.y + c.self.vspeed()))
    c.w.move_contact_solid(c.self, 270, c.self.vspeed());
  c.self.set_vspeed(0);
}
void walker_turn_left(Ctx& c) { c.self.set_motion(180, 2); }
void walker_turn_right(Ctx& c) { c.self.set_motion(0, 2); }
void walker_pickup(Ctx& c) {
  Instance& p = *c.other;
  p.x = p.xstart + c.w.rng.range(-200, 200);
  if (p.x < 0) p.x = p.xstart;
}
void shot_create(Ctx& c) { c.self.alarm[0] = kShotLife; }

PlacedInstance at(const char* type, double x, double y) {
  PlacedInstance p;
  p.type = type;
  p.x = x;
  p.y = y;
  p.source = "stress scene";
  return p;
}

SpriteInfo box(const char* name, int w, int h, double ox, double oy) {
  SpriteInfo s;
  s.name = name;
  s.width = w;
  s.height = h;
  s.xorigin = ox;
  s.yorigin = oy;
  s.bbox_right = w - 1;
  s.bbox_bottom = h - 1;
  return s;
}
}  // namespace

void install_stress_types(Assets& a) {
  a.sprites.add(box("stressFloor", 64, 16, 0, 0));
  a.sprites.add(box("stressWalker", 16, 24, 8, 24));
  a.sprites.add(box("stressMarker", 8, 32, 0, 0));
  a.sprites.add(box("stressShot", 6, 6, 3, 3));
  a.sprites.add(box("stressPickup", 12, 12, 6, 6));
  // Depths as a stage sets them: floors behind, pickups, walkers, shots in front.
  a.types.define(kFloor, "STRESSFLOOR").sprite("stressFloor").solid().depth(10);
  a.types.define(kWalker, "STRESSWALKER")
      .sprite("stressWalker")
      .on(Ev::Create, walker_create)
      .alarm(0, walker_fire)
      .collide(kFloor, walker_land)
      .collide(kTurnLeft, walker_turn_left)
      .collide(kTurnRight, walker_turn_right)
      .collide(kPickup, walker_pickup);
  a.types.define(kTurnLeft, "STRESSTURNLEFT").sprite("stressMarker").visible(false);
  a.types.define(kTurnRight, "STRESSTURNRIGHT").sprite("stressMarker").visible(false);
  a.types.define(kShot, "STRESSSHOT")
      .sprite("stressShot")
      .depth(-5)
      .on(Ev::Create, shot_create)
      .alarm(0, destroy_self)
      .collide(kTurnLeft, destroy_self)
      .collide(kTurnRight, destroy_self);
  a.types.define(kPickup, "STRESSPICKUP").sprite("stressPickup").depth(5);
}

void add_stress_scene(Assets& a, int instances) {
  // A lane is one long floor (a single scaled piece, as stages place them),
  // a turn marker at each end, four pickups and kPerLane walkers. Each walker
  // keeps a shot in the air kShotLife steps of every kFirePeriod, less the
  // shots a marker ends early (measured: 0.31 shots a walker), so a lane
  // holds about kPerLane * (1 + kShotsPerWalker) + 7 instances.
  constexpr int kPerLane = 40;
  constexpr double kShotsPerWalker = 0.31;
  static_assert(kShotsPerWalker <= double(kShotLife) / kFirePeriod);
  constexpr double kLaneWidth = 1600, kLaneGap = 96;
  constexpr double kPerLaneTotal = kPerLane * (1.0 + kShotsPerWalker) + 7;
  int lanes = std::max(1, static_cast<int>(std::lround(instances / kPerLaneTotal)));
  int walkers = std::max(1, static_cast<int>(std::lround((instances - 7.0 * lanes) / (1.0 + kShotsPerWalker))));
  SceneDef s;
  s.name = "STRESS";
  s.width = kLaneWidth;
  s.height = lanes * kLaneGap + 64;
  for (int lane = 0; lane < lanes; ++lane) {
    double top = 64 + lane * kLaneGap;
    PlacedInstance floor = at("STRESSFLOOR", 0, top);
    floor.xscale = kLaneWidth / 64;
    s.instances.push_back(floor);
    s.instances.push_back(at("STRESSTURNRIGHT", 16, top - 40));
    s.instances.push_back(at("STRESSTURNLEFT", kLaneWidth - 24, top - 40));
    for (int k = 0; k < 4; ++k) s.instances.push_back(at("STRESSPICKUP", 200 + k * 380.0, top - 12));
    int here = std::min(kPerLane, walkers - lane * kPerLane);
    if (lane == lanes - 1) here = walkers - lane * kPerLane;  // the last lane takes the remainder
    for (int k = 0; k < here; ++k)
      s.instances.push_back(at("STRESSWALKER", 60 + (k % kPerLane) * (kLaneWidth - 120) / kPerLane, top - 2));
  }
  a.scenes.add(std::move(s));
}

}  // namespace veldra
