/*
 * Turns the shot tables into types and runs them. Family rows go to define_thrown; loose rows
 * share handlers that look their row up by the instance's type, so a row's numbers decide what
 * creation, step, timer and contact do. Alarm 0 is the shared timer: the turn or fall of a loose
 * shot, the popcorn's sound, the dust's end.
 */
#include "weapons/loose_shots.hpp"

#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "weapons/loose_weapons.hpp"
#include "weapons/solid_floor_gravity.hpp"

namespace veldra {

namespace {

using namespace loose_shots;

const LooseShotRow& row_of(const Instance& self) {
  for (const LooseShotRow& r : kLooseShots)
    if (r.number == self.type) return r;
  return kLooseShots[0];  // only the rows' own types run these handlers
}

void shot_create(Ctx& c) {
  const LooseShotRow& r = row_of(c.self);
  for (const Puff& p : r.made) c.w.burst(p.kind, p.size, p.colour, c.self.x, c.self.y, p.above);
  if (!r.sound.empty()) c.w.sound.play(std::string(r.sound));
  if (r.timed != Timed::None) c.w.set_alarm(c.self, 0, r.at);
}

void shot_falls(Ctx& c) {
  c.self.gravity = row_of(c.self).fall;
  c.self.gravity_direction = 270;
}

void shot_timed(Ctx& c) {
  const LooseShotRow& r = row_of(c.self);
  if (r.timed == Timed::Fall) {
    c.self.gravity = r.value;
    c.self.gravity_direction = 270;
  } else if (r.timed == Timed::Turn) {
    // Directions run counterclockwise from the right, so the right axes' 300 at speed 10 is about
    // 5 px right and 8.7 px down a step.
    c.self.set_motion(r.value, r.speed);
  }
}

// As the thrown axes: the prop moves on as the axe moved, without its turn;
// a prop not built leaves nothing.
void shot_becomes_prop(Ctx& c) {
  const int prop = row_of(c.self).prop;
  if (!c.w.types().has(prop)) {
    c.w.destroy(c.self);
    return;
  }
  // The prop is the same instance, so a timer left running would go with it: an axe landing at
  // step 6 still has 4 steps to its turn.
  c.w.set_alarm(c.self, 0, -1);
  c.w.change(c.self, prop, true);
}

void define_loose_shot(Assets& assets, const LooseShotRow& r) {
  TypeBuilder t = loose::define(assets, r.number, r.name, r.sprite, r.removals);
  t.on(Ev::Create, shot_create);
  // A row without a fall gets no step handler here; one would write gravity 0 every step and undo
  // a timed fall, such as the ice hammer's 1.8 from step 8.
  if (r.fall != 0) t.on(Ev::Step, shot_falls);
  if (r.timed != Timed::None) t.alarm(0, shot_timed);
  switch (r.contact) {
    case Contact::None: break;
    case Contact::PlayerEndsIt: t.collide(obj::PLAYERDUMMY, destroy_self); break;
    case Contact::FloorsMakeProp:
      for (int floor : {obj::MAINFLOORSOLID, obj::MAINFLOOR, obj::STOPMARKER}) t.collide(floor, shot_becomes_prop);
      break;
  }
}

void popcorn_create(Ctx& c) {
  const int pick = c.w.rng.range(0, static_cast<int>(kPopcornDirections.size()) - 1);
  c.self.set_motion(kPopcornDirections[static_cast<size_t>(pick)], kPopcornSpeed);
  // An alarm set to 0 never runs: a roll of 0 stays silent.
  c.w.set_alarm(c.self, 0, c.w.rng.range(0, kPopcornLongestWait));
}

void popcorn_falls(Ctx& c) {
  c.self.gravity = kPopcornFall;
  c.self.gravity_direction = 270;
}

void popcorn_pops(Ctx& c) { c.w.sound.play("EXPLOSIVES"); }

void dust_create(Ctx& c) {
  // Set once, since the step handler passes the floor rule a strength and a cap but no direction.
  c.self.gravity_direction = 270;
  c.w.set_alarm(c.self, 0, kDustLife);
}

void dust_step(Ctx& c) {
  solid_floor_gravity(c.w, c.self, kDustFall, kDustFallCap);
  c.w.burst(BurstKind::Smoke, BurstSize::Large, bgr(192, 192, 192), c.self.x, c.self.y, true);
}

}  // namespace

void install_loose_shots(Assets& assets) {
  for (const ThrownRow& row : kFamilyShots) define_thrown(assets, row);
  for (const LooseShotRow& row : kLooseShots) define_loose_shot(assets, row);
  loose::define(assets, obj::WEAPONpopcorn, "WEAPONpopcorn", "weaponpopcorn",
                removal::kView0 | removal::kView1 | removal::kBoundary)
      .on(Ev::Create, popcorn_create)
      .on(Ev::Step, popcorn_falls)
      .alarm(0, popcorn_pops);
  // The dust has no floor contact and no removal but its timer.
  loose::define(assets, obj::WEAPONbonepowder, "WEAPONbonepowder", "weaponbonepowder", 0)
      .on(Ev::Create, dust_create)
      .on(Ev::Step, dust_step)
      .alarm(0, destroy_self);
}

}  // namespace veldra
