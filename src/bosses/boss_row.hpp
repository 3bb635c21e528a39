#pragma once
// One boss as data: everything the shared fight pattern needs to run its
// creation, weapon and contact handlers, restore alarms, death step, turn
// markers, landings and floor-follow. A boss's own behaviour (its attacks,
// sequences and any departure a row cannot hold) comes in as hooks.
#include <array>
#include <cstdint>

#include "state/game_state.hpp"

namespace veldra::boss {

using Global = double GameState::*;

// The weapon kinds 811-821 as a set: bit k stands for kind 811 + k.
using KindSet = uint16_t;
inline constexpr int kFirstKind = 811, kLastKind = 821;
constexpr KindSet kinds(int first, int last) {
  KindSet s = 0;
  for (int k = first; k <= last; ++k) s = static_cast<KindSet>(s | (1u << (k - kFirstKind)));
  return s;
}
constexpr KindSet without(KindSet s, int kind) { return static_cast<KindSet>(s & ~(1u << (kind - kFirstKind))); }
constexpr bool handles(KindSet s, int kind) {
  return kind >= kFirstKind && kind <= kLastKind && ((s >> (kind - kFirstKind)) & 1u);
}
inline constexpr KindSet kAllKinds = kinds(kFirstKind, kLastKind);

// When the sound of a counted weapon hit plays.
enum class SoundAt : uint8_t { AfterFall, BeforeFall };

// What happens to the weapon that meets the boss at counter 0.
enum class KillingWeapon : uint8_t { Destroyed, FliesOn };

// How the boss meets the player body.
enum class Contact : uint8_t {
  Standard,      // touch at 0 kills; a stomp counts and a side contact hurts while open
  SideHurtOnly,  // no counter test; a stomp does nothing: only the side hurt
  AsWeapon,      // a touch is met as a weapon hit (no stomp test, no side hurt)
  Own,           // a hurt of its own: the contact hook
};

enum class Growl : uint8_t { Always, NotOnWeaponDeath, Never };

// What the death step does with the boss itself.
enum class DeathEnd : uint8_t { Removed, InactiveOnWeaponDeath };

enum class Markers : uint8_t { None, Set, Reverse };

// A restore alarm that the pattern leaves alone (the boss's hooks own it).
inline constexpr int kNoAlarm = -1;

struct BossRow {
  int number;
  const char* name;
  const char* sprite;  // the object's own sprite; nullptr until its fight is built

  // Counter, its start value and hitme at creation.
  Global counter;  // nullptr: no counter (no weapon handlers either)
  int start;
  int hitme_start;

  // Weapon handler.
  KindSet kinds_handled;
  bool inverted;        // a hit counts while hitme is 0 and opens it
  int weapon_alarm;     // the weapon restore alarm, always 12 steps
  int weapon_restores;  // the hitme value that alarm gives back
  const char* hit_sound;  // nullptr: none
  SoundAt sound_at;
  KillingWeapon killing_weapon;
  bool blood;           // ENEMYBLOODSPLATTER on a counted weapon hit
  bool kills_below_zero;  // the death runs at counter 0 or below (the weapon's; a Standard contact's too)

  // Contact handler.
  Contact contact;
  int contact_alarm;     // the alarm a stomp or side hurt sets to 12 steps
  bool contact_restores;  // that alarm's handler sets hitme to 1 (false: the boss's hooks own it)

  // Death step.
  std::array<Global, 2> rewards;  // the stage unlock flags set to 1 (nullptr: none)
  int controller;                 // the death controller created (0: none)
  Growl growl;
  DeathEnd death_end;

  // Walking.
  Markers markers;
  double marker_speed;  // the set form's speed
  const char* marker_sprite_right;  // the set form's facing sprites (nullptr: keep the sprite)
  const char* marker_sprite_left;
  std::array<int, 3> landing_floors;  // the solid floor kinds it lands on (0: unused)
  bool floor_follow;  // runs the floor-follow physics first in its step
};

}  // namespace veldra::boss
