#include "enemies/shots.hpp"

#include <utility>

#include "enemies/enemy_template.hpp"
#include "enemies/shot_rows.hpp"
#include "player/hits_objects.hpp"
#include "stage/effects.hpp"
#include "weapons/objects.hpp"

namespace veldra {

namespace {

using shots::Aim;
using shots::End;
using shots::Floor;
using shots::Leave;
using shots::Puff;
using shots::Reacts;
using shots::ShotRow;
using shots::Then;
using shots::kShots;

// --- the parents: what a touch does to the player ---

// Shots neither test nor close the hurt gate: every shot that lands leaves
// a token, and each token costs its 10 when its flash runs.
void hurt_player(Ctx& c) {
  c.w.create(obj::ISCREAM, c.self.x, c.self.y);
  c.w.create(obj::HURTS, c.self.x, c.self.y);
  c.w.destroy(c.self);
}
void hurting_touch(Ctx& c) {
  c.w.burst(BurstKind::Explosion, BurstSize::Small, bgr(165, 248, 243), c.self.x, c.self.y, true);
  hurt_player(c);
}
void levitating_touch(Ctx& c) {
  c.self.set_motion(90, 8);
  hurt_player(c);
}
// A player in the middle of a hit is not frozen: the shot flies on and may
// freeze it at a later touch, once the hit's flash has reopened the gate. The
// frozen block is no player body, so ice never freezes it again.
// The form frozen is kept for a thaw that finds no warrior to return to.
void freezing_touch(Ctx& c) {
  if (c.g.hurtme != 1 || !c.w.types().has(obj::ICEDPONE)) return;
  static const int frozen_from = var_key(obj::kFrozenFromValue);
  c.other->set_var(frozen_from, c.other->type);
  c.w.change(*c.other, obj::ICEDPONE, true);
  c.w.destroy(c.self);
}

// --- what the rows ask for ---

void puff(World& w, const Instance& at, const Puff& p) {
  if (p.on) w.burst(p.kind, p.size, p.color, at.x, at.y, p.above);
}

void pull_down(Instance& self, double gravity) {
  self.gravity_direction = 270;
  self.gravity = gravity;
}

Instance* kah(World& w) {
  const int type = w.types().number_of("KAH");
  return type == kNoType ? nullptr : w.first(type);
}

// Whether the shot takes an aim at all: drawn when it is made.
bool will_aim(World& w, const ShotRow& row) {
  if (row.aim == Aim::None) return false;
  return row.aim != Aim::PlayerOneInTwo || w.rng.chance(2);
}

// With its target absent (the player dead, frozen or away, no KAH) a shot
// keeps the motion it has.
void aim(World& w, Instance& self, const ShotRow& row) {
  const Instance* target = row.aim == Aim::Kah ? kah(w) : w.first(obj::PLAYERDUMMY);
  if (target) w.move_towards_point(self, target->x, target->y, row.aim_speed);
}

// The bat dives toward the side the player is on; straight above or below
// it, or with no player at all, it flies on as it was.
void dive(World& w, Instance& bat) {
  const Instance* player = w.first(obj::PLAYERDUMMY);
  if (!player) return;
  if (player->x < bat.x)
    bat.set_motion(225, 12);
  else if (player->x > bat.x)
    bat.set_motion(315, 12);
}

void finish(World& w, Instance& self, const End& end) {
  switch (end.then) {
    case Then::Nothing:
      return;
    case Then::DestroyIfStill:
      if (self.speed() != 0) return;
      [[fallthrough]];
    case Then::Destroy:
      puff(w, self, end.burst);
      w.destroy(self);
      return;
    case Then::Change:
      // A shot whose hatchling is not in the game ends instead. The shot's
      // own timers stop first: a change keeps the alarms, and a hatchling
      // must not take a bubble's lifetime for its own alarm.
      puff(w, self, end.burst);
      if (w.types().has(end.into)) {
        self.alarm[shots::kShotLifeAlarm] = self.alarm[shots::kShotAimAlarm] = -1;
        w.change(self, end.into, true);
      } else {
        w.destroy(self);
      }
      return;
    case Then::Leave:
      puff(w, self, end.burst);
      if (w.types().has(end.into)) w.create(end.into, self.x, self.y);
      w.destroy(self);
      return;
    case Then::Dive:
      dive(w, self);
      return;
  }
}

// --- one set of handlers, bound to a row at compile time ---

template <size_t I>
void shot_create(Ctx& c) {
  constexpr const ShotRow& row = kShots[I];
  if (row.mirrored) c.self.image_xscale = -1;
  if (row.gravity > 0) pull_down(c.self, row.gravity);
  if (row.stops) c.self.set_speed(0);
  if (row.sound) c.w.sound.play(row.sound);
  if (row.tint != shots::kNoTint) {
    c.self.image_blend = row.tint;
    c.self.image_alpha = row.alpha;
  }
  if (row.life_min > 0) {
    const bool drawn = row.life_min != row.life_max;
    c.self.alarm[shots::kShotLifeAlarm] = drawn ? c.w.rng.range(row.life_min, row.life_max) : row.life_min;
  }
  if (will_aim(c.w, row)) c.self.alarm[shots::kShotAimAlarm] = 1;
}

template <size_t I>
void shot_step(Ctx& c) {
  constexpr const ShotRow& row = kShots[I];
  if (row.floor == Floor::Follows) enemy::floor_follow(c.w, c.self);
  if (row.gravity > 0 && !row.gravity_once) pull_down(c.self, row.gravity);
  puff(c.w, c.self, row.trail);
}

template <size_t I>
void shot_aim(Ctx& c) { aim(c.w, c.self, kShots[I]); }
template <size_t I>
void shot_timer(Ctx& c) { finish(c.w, c.self, kShots[I].timed); }
template <size_t I>
void shot_animation_end(Ctx& c) { finish(c.w, c.self, kShots[I].animation); }
template <size_t I>
void shot_weapon_hit(Ctx& c) { finish(c.w, c.self, kShots[I].on_weapon); }
template <size_t I>
void shot_power_hit(Ctx& c) { finish(c.w, c.self, kShots[I].on_power); }

void bounce(Ctx& c) { c.w.move_bounce_solid(c.self); }
void explode_on_floor(Ctx& c) {
  c.w.create(stage::EXPLODETOPLAYER, c.self.x, c.self.y);
  c.w.destroy(c.self);
}

bool needs_step(const ShotRow& row) {
  return row.floor == Floor::Follows || (row.gravity > 0 && !row.gravity_once) || row.trail.on;
}

template <size_t I>
TypeBuilder define_row(Registry& r) {
  constexpr const ShotRow& row = kShots[I];
  TypeBuilder b = r.define(row.number, row.name);
  b.sprite(row.sprite).depth(-10).on(Ev::Create, shot_create<I>);
  if (row.parent != kNoType) b.parent(row.parent);
  if (needs_step(row)) b.on(Ev::Step, shot_step<I>);
  if (row.aim != Aim::None) b.alarm(shots::kShotAimAlarm, shot_aim<I>);
  if (row.timed.then != Then::Nothing) b.alarm(shots::kShotLifeAlarm, shot_timer<I>);
  if (row.animation.then != Then::Nothing) b.on(Ev::AnimationEnd, shot_animation_end<I>);
  if (row.leave == Leave::Destroyed) b.on(Ev::OutsideScene, destroy_self);
  if (row.leave == Leave::UnlessAbove) b.on(Ev::OutsideScene, stage::leave_unless_above);
  switch (row.floor) {
    case Floor::Passes:
      break;
    case Floor::Bounces:
      b.collide(obj::MAINFLOORSOLID, bounce);
      break;
    case Floor::BouncesOffSolids:
      for (int solid : shots::kSolidKinds) b.collide(solid, bounce);
      break;
    case Floor::EndsOnSolid:
      b.collide(obj::MAINFLOORSOLID, destroy_self);
      break;
    case Floor::ExplodesOnMain:
      b.collide(obj::MAINFLOOR, explode_on_floor);
      break;
    case Floor::Follows:
      b.collide(obj::MAINFLOORSOLID, enemy::land_on_solid);
      break;
  }
  if (row.reacts != Reacts::None)
    for (int kind : shots::kChangingKinds) b.collide(kind, shot_weapon_hit<I>);
  if (row.reacts == Reacts::WeaponsAndPower) b.collide(obj::PHOENIXPOWERthunder, shot_power_hit<I>);
  return b;
}

// --- the shots that do something no row says ---

// A burn-up weapon sends a reversed green fire straight onto KAH.
void reversed_fire_burnt(Ctx& c) {
  if (const Instance* target = kah(c.w)) {
    c.self.x = target->x;
    c.self.y = target->y;
  }
}
// Ice touched by the player shows itself breaking, from the frame it is at.
void ice_touched(Ctx& c) {
  const double frame = c.self.image_index;
  c.w.set_sprite(c.self, "icebreak");
  c.self.image_index = frame;
}

void hand_written(int number, TypeBuilder& b) {
  if (number == obj::GREENFIRESREVERSE) b.collide(obj::WMKINISESNBURN, reversed_fire_burnt);
  if (number == obj::ENEMYICED) b.collide(obj::PLAYERDUMMY, ice_touched);
}

template <size_t... I>
void define_rows(Registry& r, std::index_sequence<I...>) {
  (
      [&] {
        TypeBuilder b = define_row<I>(r);
        hand_written(kShots[I].number, b);
      }(),
      ...);
}

}  // namespace

void install_shots(Assets& assets) {
  Registry& r = assets.types;
  r.define(obj::ENEMYWEAPONDUMMY, "ENEMYWEAPONDUMMY").visible(false).collide(obj::PLAYERDUMMY, hurting_touch);
  r.define(obj::ENEMYWEAPONLEVITATE, "ENEMYWEAPONLEVITATE").visible(false).collide(obj::PLAYERDUMMY, levitating_touch);
  r.define(obj::ICEWEAPONDUMMY, "ICEWEAPONDUMMY").visible(false).collide(obj::PLAYERDUMMY, freezing_touch);
  define_rows(r, std::make_index_sequence<kShots.size()>{});
}

}  // namespace veldra
