#pragma once
// The plain, falling and turning shots no warrior throws, and the bone dust.
// Those that fly as a thrown family does are rows of the thrown-weapon table
// (kFamilyShots); the others are rows of their own (kLooseShots), read by one
// set of handlers: a creation sound and burst, a fall every step, one timed
// change, one kind of contact. The popcorn and the bone dust have handlers of
// their own.
#include <array>
#include <span>
#include <string_view>

#include "engine/world.hpp"
#include "weapons/objects.hpp"
#include "weapons/thrown_rows.hpp"

namespace veldra {

namespace loose_shots {

inline constexpr int kViolet = bgr(128, 0, 255);

// Thrown-table rows: they fly straight, or are stopped by the ghost and big kinds.
inline constexpr std::array kFamilyShots = {
    // number, name, sprite, family, side, sound, tint, alpha, trail, removals
    ThrownRow{obj::WEAPONwebR, "WEAPONwebR", "weaponwebR", Family::Straight, Side::Right, ""},
    ThrownRow{obj::WEAPONsfirealtR, "WEAPONsfirealtR", "weaponsfirealtR", Family::Straight, Side::Right, "", kViolet, 0.6},
    ThrownRow{obj::WEAPONshieldthrow, "WEAPONshieldthrow", "weaponshieldthrow", Family::KindStopped, Side::Right, ""},
    ThrownRow{obj::WEAPONstarR, "WEAPONstarR", "weaponstarR", Family::Straight, Side::Right, "STARS", kNoTint, 1, {},
              removal::kView0 | removal::kView1},
    ThrownRow{obj::WEAPONstarL, "WEAPONstarL", "weaponstarL", Family::Straight, Side::Left, "STARS"},
};

// What one timer does, 'at' steps after the creation.
enum class Timed : uint8_t {
  None,
  Fall,  // gravity `value` straight down from then on, the speed kept
  Turn,  // the motion becomes `speed` px a step in direction `value`
};

enum class Contact : uint8_t {
  None,
  PlayerEndsIt,  // gone, silently, on touching the player body
  FloorsMakeProp,  // on a main floor or a stop marker it changes in place into `prop`
};

struct LooseShotRow {
  int number;
  std::string_view name, sprite;
  std::string_view sound = "";     // at creation
  std::span<const Puff> made{};    // bursts at creation
  double fall = 0;                 // gravity straight down, set every step
  Timed timed = Timed::None;
  int at = 0;
  double value = 0, speed = 0;
  Contact contact = Contact::None;
  int prop = kNoType;
  unsigned removals = removal::kStraight;
};

inline constexpr std::array kBurnBurst = {Puff{BurstKind::Explosion, BurstSize::Medium, bgr(128, 255, 0), true}};

inline constexpr int kAxeTurnAt = 10;
inline constexpr double kAxeTurnSpeed = 10;

inline constexpr std::array kLooseShots = {
    // The thunder has no end of its own: only leaving the scene wholly ends it.
    LooseShotRow{obj::WEAPONthunderR, "WEAPONthunderR", "weaponthunderR", "EXPLOSIVES", {}, 0, Timed::None, 0, 0, 0,
                 Contact::None, kNoType, 0},
    LooseShotRow{obj::WEAPONtelekinisesburn, "WEAPONtelekinisesburn", "weapontelekinisesburn", "DISAPPEARS", kBurnBurst,
                 0, Timed::None, 0, 0, 0, Contact::None, kNoType, removal::kView0 | removal::kView1 | removal::kBoundary},
    LooseShotRow{obj::WEAPONrockR, "WEAPONrockR", "weaponrockR", "", {}, 0.8},
    LooseShotRow{obj::WEAPONsnakeR, "WEAPONsnakeR", "weaponsnakeR", "", {}, 1.2, Timed::None, 0, 0, 0, Contact::None,
                 kNoType, removal::kView0},
    LooseShotRow{obj::WEAPONsnakeL, "WEAPONsnakeL", "weaponsnakeL", "", {}, 1.2, Timed::None, 0, 0, 0, Contact::None,
                 kNoType, removal::kView0 | removal::kView1},
    LooseShotRow{obj::WEAPONbloodyboneR, "WEAPONbloodyboneR", "weaponbloodyboneR", "", {}, 0.6, Timed::None, 0, 0, 0,
                 Contact::PlayerEndsIt, kNoType, removal::kView0},
    LooseShotRow{obj::WEAPONicehammerR, "WEAPONicehammerR", "weaponicehammerR", "ICEE", {}, 0, Timed::Fall, 8, 1.8},
    LooseShotRow{obj::WEAPONvikingaxeR, "WEAPONvikingaxeR", "weaponvikingaxeR", "ARROW", {}, 0, Timed::Turn, kAxeTurnAt,
                 300, kAxeTurnSpeed},
    LooseShotRow{obj::WEAPONAXETWOR, "WEAPONAXETWOR", "weaponaxetwoR", "SPLASH", {}, 0, Timed::Turn, kAxeTurnAt, 300,
                 kAxeTurnSpeed, Contact::FloorsMakeProp, obj::AXEPROPROBJ},
    LooseShotRow{obj::WEAPONAXETWOL, "WEAPONAXETWOL", "weaponaxetwoL", "SPLASH", {}, 0, Timed::Turn, kAxeTurnAt, 210,
                 kAxeTurnSpeed, Contact::FloorsMakeProp, obj::AXEPROPLOBJ},
};

// The popcorn: it pops up at 4 px a step in one of three directions, falls,
// and plays its sound once after a random wait (none when the wait is 0).
inline constexpr double kPopcornSpeed = 4;
inline constexpr std::array<double, 3> kPopcornDirections = {135, 90, 45};
inline constexpr int kPopcornLongestWait = 100;
inline constexpr double kPopcornFall = 1;

// The bone dust: sinks slowly on the solid-floor rule, smokes, gone after 20 steps.
inline constexpr double kDustFall = 0.1, kDustFallCap = 20;
inline constexpr int kDustLife = 20;

}  // namespace loose_shots

void install_loose_shots(Assets& assets);

}  // namespace veldra
