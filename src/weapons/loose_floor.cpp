/*
 * Gives mines, bombs and eggs a shared fall and floor stop, then adds what sets each off: a nearby
 * enemy, a joystick button or a timer. Bombs work through the armed flags in the game state, which
 * a bomb's alarm sets and its button handler clears. Eggs and bombs both use alarm 0, started at
 * creation.
 */
#include "weapons/loose_floor.hpp"

#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"
#include "weapons/loose_weapons.hpp"
#include "weapons/solid_floor_gravity.hpp"

namespace veldra {

namespace {

using namespace floor_weapons;

void fall(Ctx& c) { solid_floor_gravity(c.w, c.self, kFall, kFallCap); }
void stop(Ctx& c) { c.self.set_speed(0); }
void falls_from_now(Ctx& c) { c.self.gravity_direction = 270; }

TypeBuilder define_floor_weapon(Assets& assets, int number, std::string_view name, std::string_view sprite) {
  return loose::define(assets, number, name, sprite, removal::kView0 | removal::kBoundary)
      .on(Ev::Create, falls_from_now)
      .on(Ev::Step, fall)
      .collide(obj::MAINFLOORSOLID, stop)
      .collide(obj::MAINFLOOR, stop);
}

void mine_step(Ctx& c) {
  fall(c);
  for (const Look& look : kMineLooks)
    if (c.w.place_meeting(c.self, c.self.x + look.dx, c.self.y, look.kind)) {
      // Returning here keeps a mine to one blast when several looks meet an enemy, as with a ghost
      // 10 px to both sides.
      loose::explode(c);
      return;
    }
}

const RemoteBomb& bomb_of(const Instance& self) {
  return self.type == kRemoteBombs[1].number ? kRemoteBombs[1] : kRemoteBombs[0];
}

void bomb_create(Ctx& c) {
  falls_from_now(c);
  c.w.set_alarm(c.self, 0, kArming);
}

void bomb_arms(Ctx& c) { c.g.*bomb_of(c.self).armed = 1; }

void bomb_button(Ctx& c) {
  // A reference into the game state, so clearing it before the blast also disarms the player's
  // other bombs: with two laid and the flag at 1, the first asked explodes and the second finds 0.
  double& armed = c.g.*bomb_of(c.self).armed;
  if (armed != 1) return;
  armed = 0;
  loose::explode(c);
}

const HatchingEgg& egg_of(const Instance& self) {
  return self.type == kHatchingEggs[1].number ? kHatchingEggs[1] : kHatchingEggs[0];
}

void egg_create(Ctx& c) {
  falls_from_now(c);
  c.w.set_alarm(c.self, 0, kHatching);
}

// In ice water the egg splashes in every step it is there, not once.
void egg_step(Ctx& c) {
  if (c.w.place_meeting(c.self, c.self.x, c.self.y, obj::WATERICEE)) {
    c.w.create(stage::WATERSPLASH, c.self.x, c.self.y);
    c.w.sound.play("SPLASH");
  }
  fall(c);
}

void egg_hatches(Ctx& c) {
  const int spider = egg_of(c.self).spider;
  // All four start on the same spot; the pace rolled in their own creation is what can part them.
  for (int i = 0; i < kBrood; ++i) c.w.create(spider, c.self.x, c.self.y);
  c.w.sound.play("SPLASH");
  c.w.destroy(c.self);
}

}  // namespace

void install_floor_weapons(Assets& assets) {
  define_floor_weapon(assets, obj::WEAPONproximityR, "WEAPONproximityR", "weaponproximityR").on(Ev::Step, mine_step);
  for (const RemoteBomb& b : kRemoteBombs)
    define_floor_weapon(assets, b.number, b.name, b.sprite)
        .on(Ev::Create, bomb_create)
        .alarm(0, bomb_arms)
        .on(joy_button_event(kDetonateButton), bomb_button);
  for (const HatchingEgg& e : kHatchingEggs)
    define_floor_weapon(assets, e.number, e.name, e.sprite)
        .on(Ev::Create, egg_create)
        .on(Ev::Step, egg_step)
        .alarm(0, egg_hatches);
}

}  // namespace veldra
