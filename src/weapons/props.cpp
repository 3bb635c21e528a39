#include "weapons/props.hpp"

#include "engine/draw.hpp"
#include "enemies/enemy_template.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "weapons/objects.hpp"

namespace veldra {

namespace {

constexpr int kLifeTimer = 0;
constexpr int kDarkRed = bgr(128, 0, 0);

// ---- the vanishing remains: one run of their animation, standing still ----

void vanishing_create(Ctx& c) {
  c.self.set_speed(0);
  c.w.score += kVanishingScore;
}

// ---- the axe props: no gravity; they fly on with the axe's motion until a
// floor stops them for good (a floor moving away later leaves them where
// they stopped), and go on leaving view 0 or reaching the scene's edge. They
// hit nothing: only the flying axe belongs to a weapon kind ----

void axe_stops(Ctx& c) { c.self.set_speed(0); }

// ---- the soul: aimed at the player body anew every step. While there is
// none (frozen, dead, between forms) it waits where it is ----

void soul_step(Ctx& c) {
  if (const Instance* p = c.w.first(obj::PLAYERDUMMY))
    c.w.move_towards_point(c.self, p->x, p->y, kSoulSpeed);
  else
    c.self.set_speed(0);
}
void soul_reaches_player(Ctx& c) {
  c.w.score += kSoulScore;
  c.w.destroy(c.self);
}

// ---- the walking remains: the enemies' floor rules, right at 6, at 12 from
// the first turn marker on; the enemy wall turns them at the speed they have ----

void face_the_walk(World& w, Instance& self) {
  enemy::face_by_direction(self, w.sprites().id("vampkillWalkL"), w.sprites().id("vampkillWalkR"));
}

void remains_create(Ctx& c) {
  enemy::set_walk(c.self, enemy::kRight, kRemainsWalk);
  c.self.alarm[kLifeTimer] = kRemainsSteps;
}
void remains_step(Ctx& c) {
  enemy::floor_follow(c.w, c.self);
  face_the_walk(c.w, c.self);
}
void remains_burst(Ctx& c) {
  c.w.burst(BurstKind::Smoke, BurstSize::Medium, kDarkRed, c.self.x, c.self.y, true);
  c.w.score += kRemainsScore;
  c.w.destroy(c.self);
}

}  // namespace

void install_props(Assets& assets) {
  Registry& r = assets.types;
  r.define(obj::DISAPPEARPROP, "DISAPPEARPROP")
      .sprite("disappearprop")
      .on(Ev::Create, vanishing_create)
      .on(Ev::AnimationEnd, destroy_self);
  r.define(obj::AXEPROPROBJ, "AXEPROPROBJ")
      .sprite("axeproprobj")
      .collide(obj::MAINFLOORSOLID, axe_stops)
      .collide(obj::MAINFLOOR, axe_stops)
      .on(outside_view_event(0), destroy_self)
      .on(Ev::Boundary, destroy_self);
  // The left prop has no handlers of its own: it is the right one mirrored.
  r.define(obj::AXEPROPLOBJ, "AXEPROPLOBJ").parent(obj::AXEPROPROBJ).sprite("axeproplobj");
  r.define(obj::SOULPROP, "SOULPROP")
      .sprite("soulprop")
      .on(Ev::Step, soul_step)
      .collide(obj::PLAYERDUMMY, soul_reaches_player);
  r.define(obj::BLOODGOREPROP, "BLOODGOREPROP")
      .sprite("vampkillWalkR")
      .on(Ev::Create, remains_create)
      .on(Ev::Step, remains_step)
      .alarm(kLifeTimer, remains_burst)
      .collide(obj::MAINFLOORSOLID, enemy::land_on_solid)
      .collide(obj::TURNRIGHTMARK, enemy::turn_right_at_mark<kRemainsRun>)
      .collide(obj::TURNLEFTMARK, enemy::turn_left_at_mark<kRemainsRun>)
      .collide(obj::ENEMYWALL, enemy::reverse_at_wall);
}

}  // namespace veldra
