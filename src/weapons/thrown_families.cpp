#include "weapons/thrown_families.hpp"

#include <string>

#include "enemies/objects.hpp"
#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"
#include "weapons/solid_floor_gravity.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {

namespace {

using namespace family;

const ThrownRow& row_of(Ctx& c) { return *thrown_row(c.w.types(), c.self.type); }

// --- shared by every family ---

void announce(Ctx& c) {
  const ThrownRow& r = row_of(c);
  if (!r.sound.empty()) c.w.sound.play(std::string(r.sound));
  if (r.tint != kNoTint) {
    c.self.image_blend = r.tint;
    c.self.image_alpha = r.alpha;
  }
}

void trail(Ctx& c) {
  for (const Puff& p : row_of(c).trail) c.w.burst(p.kind, p.size, p.colour, c.self.x, c.self.y, p.above);
}

void turn(Ctx& c, const Turn& t) {
  c.self.set_motion(row_of(c).side == Side::Right ? t.right : t.left, t.speed);
}

void explode(Ctx& c) {
  c.w.create(stage::EXPLODETOENEMY, c.self.x, c.self.y);
  c.w.sound.play("EXPLOSIVES");
  c.w.destroy(c.self);
}

void stop(Ctx& c) { c.self.set_speed(0); }

// --- straight and kind-stopped: the row's sound, tint and trail are all ---

// A kind-stopped shot that touches a ghost or big enemy is used up at the
// end of that step, once every collision of the step has run: its kind's
// reaction to the enemy and the enemy's own answer to the kind both happen.
// The shot answers its kind's partners itself, so that an enemy the kind
// removes still spends it.
int spent_key() {
  static const int key = var_key("spent");
  return key;
}

void spend(Ctx& c) { c.self.set_var(spent_key(), 1); }

void stopping_enemy_touch(Ctx& c) {
  const Registry& types = c.w.types();
  if (types.is_a(c.other->type, obj::ENEMYDUMMYGHOST) || types.is_a(c.other->type, obj::ENEMYDUMMYLG)) spend(c);
  kind_reacts(c);
}

void end_if_spent(Ctx& c) {
  if (c.self.var(spent_key()) != 0) c.w.destroy(c.self);
}

// --- grenade ---

void grenade_create(Ctx& c) {
  announce(c);
  c.self.gravity_direction = 270;
  c.w.set_alarm(c.self, 0, kGrenadeFuse);
}

void bomb_step(Ctx& c) {
  solid_floor_gravity(c.w, c.self, kBombGravity, kBombFallCap);
  trail(c);
}

// The solid floor has put the grenade back where it was before the step.
void grenade_on_solid(Ctx& c) {
  stop(c);
  if (row_of(c).side == Side::Right) {
    c.w.move_contact_solid(c.self, c.self.direction(), kGrenadeSettle);
    c.self.set_vspeed(0);
  }
}

// --- egg bomb ---

void egg_create(Ctx& c) {
  announce(c);
  c.self.gravity_direction = 270;
  c.w.set_alarm(c.self, 0, kEggTurn.at);
}

void egg_turn(Ctx& c) { turn(c, kEggTurn); }

// --- axe ---

constexpr int kAxeBurst = bgr(255, 248, 198);

void axe_create(Ctx& c) {
  announce(c);
  c.w.burst(BurstKind::Firework, BurstSize::Medium, kAxeBurst, c.self.x, c.self.y, true);
  c.w.set_alarm(c.self, 0, kAxeTurn.at);
}

void axe_turn(Ctx& c) { turn(c, kAxeTurn); }

// The axe becomes its prop where it is, moving on as it moved; a prop not
// built leaves nothing.
void axe_lands(Ctx& c) {
  const int prop = row_of(c).side == Side::Right ? obj::AXEPROPROBJ : obj::AXEPROPLOBJ;
  if (!c.w.types().has(prop)) {
    c.w.destroy(c.self);
    return;
  }
  c.w.set_alarm(c.self, 0, -1);  // the axe's turn is not the prop's
  c.w.change(c.self, prop, true);
}

// --- spear ---

void spear_create(Ctx& c) {
  announce(c);
  c.w.set_alarm(c.self, 0, kSpearDive.at);
}

void spear_dive(Ctx& c) { turn(c, kSpearDive); }

// --- falling hammer ---

void hammer_create(Ctx& c) {
  announce(c);
  c.w.set_alarm(c.self, 0, kHammerDrop);
}

void hammer_drop(Ctx& c) {
  c.self.gravity_direction = 270;
  c.self.gravity = kHammerGravity;
}

// --- water sphere ---

void sphere_create(Ctx& c) {
  announce(c);
  c.self.image_speed = kSphereFrameSpeed;
  c.w.set_alarm(c.self, 0, kSpherePuff);
}

void sphere_puff(Ctx& c) {
  c.w.burst(BurstKind::RisingSmoke, BurstSize::Large, bgr(128, 0, 0), c.self.x, c.self.y, true);
}

}  // namespace

void add_family_handlers(TypeBuilder& t, const ThrownRow& row, int kind) {
  if (!row.trail.empty()) t.on(Ev::Step, trail);
  switch (row.family) {
    case Family::Straight: t.on(Ev::Create, announce); break;
    case Family::KindStopped:
      for (const KindEntry& e : kind_table(kind)) t.collide(e.partner, stopping_enemy_touch);
      t.on(Ev::Create, announce)
          .collide(obj::ENEMYDUMMYGHOST, spend)
          .collide(obj::ENEMYDUMMYLG, spend)
          .on(Ev::EndStep, end_if_spent);
      break;
    case Family::Grenade:
      t.on(Ev::Create, grenade_create)
          .on(Ev::Step, bomb_step)
          .collide(obj::MAINFLOORSOLID, grenade_on_solid)
          .collide(obj::MAINFLOOR, stop)
          .alarm(0, explode);
      break;
    case Family::Egg:
      t.on(Ev::Create, egg_create)
          .on(Ev::Step, bomb_step)
          .alarm(0, egg_turn)
          .collide(obj::MAINFLOORSOLID, explode)
          .collide(obj::MAINFLOOR, explode);
      break;
    case Family::Axe:
      t.on(Ev::Create, axe_create)
          .alarm(0, axe_turn)
          .collide(obj::MAINFLOORSOLID, axe_lands)
          .collide(obj::MAINFLOOR, axe_lands)
          .collide(obj::STOPMARKER, axe_lands);
      break;
    case Family::Spear: t.on(Ev::Create, spear_create).alarm(0, spear_dive); break;
    case Family::Hammer: t.on(Ev::Create, hammer_create).alarm(0, hammer_drop); break;
    case Family::Sphere: t.on(Ev::Create, sphere_create).alarm(0, sphere_puff).on(Ev::AnimationEnd, destroy_self); break;
  }
}

}  // namespace veldra
