// The second-series ground enemies: the walker rows with the handlers a few
// members add, and the reactions of the shooters, the egg layer, the charger
// and the skull thrower.
#include "enemies/series.hpp"

#include "enemies/enemy_template.hpp"
#include "enemies/objects.hpp"
#include "enemies/reaction_row.hpp"
#include "enemies/series_rows.hpp"
#include "enemies/walkers.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"

namespace veldra {

namespace {

using series::Member;

// The touch of the frost king and the titan: a player standing on the floor
// they walk on (which they stand 2 px into) is hurt through the protocol, as
// heavily as a side touch of their large kind hurts, so the hurt is the same
// whichever of the two handlers runs first.
void hurts_level_player(Ctx& c, bool only_on_foot) {
  const SpriteInfo& s = c.w.sprites()[c.self.sprite];
  const double floor_top = c.self.y - s.yorigin + s.height - 2;
  if (walker::hurt_level_player(c, floor_top, only_on_foot, obj::HURTBIG)) c.w.sound.play("HEEAHH");
}
void king_touch(Ctx& c) { hurts_level_player(c, false); }
void titan_touch(Ctx& c) { hurts_level_player(c, true); }

// While the king touches its own large egg it bounces off what is solid.
void king_on_egg(Ctx& c) { c.w.move_bounce_solid(c.self); }

const reaction::Row& reaction_of(const Instance& self) {
  return *series::reaction_row(series::member_of(self.type)->reaction);
}

void reacting_create(Ctx& c) {
  walker::create(c);
  reaction::make_ready(c.self, reaction_of(c.self));
}
void reacting_step(Ctx& c) {
  walker::step(c);
  reaction::react(c, reaction_of(c.self));
}
void cooled_down(Ctx& c) { reaction::ready_again(c.self, reaction_of(c.self)); }

// RHINOMAN's rest after a shot: 100 steps, a turn by two independent coin
// tosses (the second wins when both come up), 100 more steps. Timer 1 is
// set from timer 0's handler, and timers after the one that fired count
// down in the same step, so it is set one longer.
constexpr int kRhinoRest = 100;
constexpr double kRhinoSpeed = 4;
void rhino_turns(Ctx& c) {
  c.w.set_alarm(c.self, 1, kRhinoRest + 1);
  if (c.w.rng.chance(2)) enemy::set_walk(c.self, enemy::kRight, kRhinoSpeed);
  if (c.w.rng.chance(2)) enemy::set_walk(c.self, enemy::kLeft, kRhinoSpeed);
}

// The carnal faces the player's side and throws in its end step.
void carnal_end_step(Ctx& c) {
  if (const Instance* p = c.w.first(obj::PLAYERDUMMY)) {
    c.w.set_sprite(c.self, p->x < c.self.x ? "bloodcarnalL" : "bloodcarnalR");
    c.self.image_speed = 1;
  }
  reaction::react(c, reaction_of(c.self));
}

}  // namespace

void install_series(Assets& assets) {
  for (const Member& m : series::kMembers) {
    TypeBuilder b = walker::define(assets, m.walk);
    if (const reaction::Row* r = series::reaction_row(m.reaction)) {
      b.on(Ev::Create, reacting_create);
      // The charger has no cooldown and keeps its kind's timer 0.
      if (r->cooldown.steps > 0) b.alarm(r->cooldown.timer, cooled_down);
      if (m.reaction == series::SkullThrower) b.on(Ev::EndStep, carnal_end_step);
      else b.on(Ev::Step, reacting_step);
      if (m.reaction == series::UpwardShooter) b.alarm(0, rhino_turns).alarm(1, cooled_down);
    }
    switch (m.walk.number) {
      case obj::PENGUINOKING:
        b.collide(obj::PLAYERDUMMY, king_touch).collide(obj::LARGEEGGWEAPON, king_on_egg);
        break;
      case obj::DARKGROM: b.collide(obj::PLAYERDUMMY, titan_touch); break;
      // The two that also stand on floor 143 (and the rhino on acid) as on a
      // solid main floor.
      case obj::RHINOMAN:
        b.collide(obj::FLOOR143, enemy::land_on_solid).collide(obj::ACIDFLOOR, enemy::land_on_solid);
        break;
      case obj::BRONTAUS: b.collide(obj::FLOOR143, enemy::land_on_solid); break;
      default: break;
    }
  }
}

}  // namespace veldra
