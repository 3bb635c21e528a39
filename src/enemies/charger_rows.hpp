#pragma once
// The chargers as rows: how each walks, turns and leaves the scene, the kind
// it belongs to, its reaction row, what its reaction adds to the row's and
// what the end of its timer 0 does. One set of handlers (chargers.cpp) reads
// them.
#include <cstdint>
#include <iterator>

#include "enemies/charger_objects.hpp"
#include "enemies/objects.hpp"
#include "enemies/reaction_row.hpp"
#include "enemies/shot_objects.hpp"

namespace veldra::charger {

// The sprite a turn marker shows besides the motion it sets.
enum class MarkerSprite : uint8_t { MotionOnly, AfterMotion, BeforeMotion };
// What the reaction adds to the row's pose and launches.
enum class Extra : uint8_t {
  Nothing,
  FastAnimation,  // the run animates at 1.6
  Hop,            // a hop from the ground, gravity 0.5 for the step
  FlyAtPlayer,    // the wings at 180, then straight at the player at 11
  Fade,           // 80 % transparent, the motion kept
};
// The member's own timer 0, which stands in for its kind's.
enum class Expiry : uint8_t {
  Kinds,           // none of its own: the kind's runs
  Inert,           // its own, doing nothing
  WalkLeft,        // left at 6; the ready flag stays down
  ReadyAgain,      // the ready flag up
  SpeedUpAndReady, // speed 12 the way it goes, and the ready flag up
  Unfade,          // opaque again, and the ready flag up
};
enum class Leaving : uint8_t { Stays, Destroyed };
// The floor rule: the template's floor-follow, or the pumpkin's own gravity.
enum class Floor : uint8_t { Follow, OwnGravity };

struct Row {
  int number;
  const char* name;
  double start_direction, start_speed, marker_speed;
  MarkerSprite marker_sprite;
  bool wall_reverses;
  Floor floor;
  Leaving leaving;
  int kind;
  Extra extra;
  Expiry expiry;
  reaction::Row reaction;
};

inline constexpr double kRunAnimation = 1.6;
inline constexpr double kHopSpeed = 4;  // upward, at the start of the horse's jump
inline constexpr double kJumpGravity = 0.5;
inline constexpr double kFlySpeed = 11;
inline constexpr double kFadeAlpha = 0.2;
inline constexpr double kReturnSpeed = 6, kRuneSpeed = 12;
inline constexpr double kSoldierEggBehind = 70;

namespace detail {
using reaction::Gate;
using reaction::Launch;
using reaction::Ready;
using reaction::SideReaction;
inline constexpr int kGhost = obj::ENEMYDUMMYGHOST, kSmall = obj::ENEMYDUMMYSM;

constexpr reaction::Row row(Gate gate, const char* left, const char* right, enemy::Band band, Ready ready, int cooldown,
                            SideReaction on_left, SideReaction on_right, const char* sound = nullptr) {
  reaction::Row r;
  r.gate = gate;
  r.left = left;
  r.right = right;
  r.band = band;
  r.ready = ready;
  r.cooldown = {0, cooldown};
  r.before = {sound, nullptr};
  r.on_left = on_left;
  r.on_right = on_right;
  return r;
}
constexpr SideReaction run(const char* sprite, double speed) { return {sprite, speed, {}, kNoType}; }
constexpr SideReaction lay(const char* sprite, double speed, double egg_dx) {
  return {sprite, speed, {Launch{obj::EGGWEAPON, egg_dx, 0, 0, 0}, Launch{}}, kNoType};
}

constexpr enemy::Band kWide{-200, 0, 200, 0}, kNear{-40, 0, 40, 0}, kVampire{-100, 0, 200, 0};
constexpr double L = 180, R = 0;
using enum MarkerSprite;
using enum Extra;
using enum Expiry;
using enum Leaving;
using enum Floor;
using Ready::Always;
using Ready::LayEgg;
using Ready::ShootOk;
// Gate: LeftTestFirst reacts only while not facing right, RightTestFirst only while not facing left.
using Gate::LeftTestFirst;
using Gate::Open;
using Gate::RightTestFirst;

inline constexpr Row kRows[] = {
    {obj::HEADLESSMONSTER, "HEADLESSMONSTER", R, 4, 4, MotionOnly, true, Follow, Stays, kGhost, FastAnimation, Kinds,
     row(LeftTestFirst, "headlessL", "headlessR", kWide, Always, 0, run("headlessL", 6), run("headlessR", 6))},
    {obj::PHANTOMHORSEjump, "PHANTOMHORSEjump", L, 6, 6, MotionOnly, false, Follow, Destroyed, kGhost, Hop, Inert,
     row(RightTestFirst, "PhantomHorseWalkL", "PhantomHorseWalkR", kNear, Always, 0, run("PhantomHorseJumpL", 6),
         run("PhantomHorseJumpR", 6))},
    {obj::PUMPKINDEMONIO, "PUMPKINDEMONIO", R, 6, 6, MotionOnly, false, OwnGravity, Stays, kSmall, Nothing, WalkLeft,
     row(LeftTestFirst, "pumpkindemonioL", "pumpkindemonioR", kWide, ShootOk, 100, run(nullptr, 16), run(nullptr, 16))},
    {obj::VAMPIERE, "VAMPIERE", R, 6, 6, MotionOnly, true, Follow, Stays, kGhost, FlyAtPlayer, Kinds,
     row(LeftTestFirst, "vampiereL", "vampiereR", kVampire, Always, 0, {}, {})},
    {obj::PENGUIN, "PENGUIN", R, 6, 6, AfterMotion, false, Follow, Stays, kSmall, Nothing, ReadyAgain,
     row(RightTestFirst, "smkwpenguinL", "smkwpenguinR", kNear, LayEgg, 60, lay("smkwpenguinL", 6, 0),
         lay("smkwpenguinR", 6, 0), "SQUISH")},
    {obj::SOLDIERPENGUIN, "SOLDIERPENGUIN", R, 8, 8, MotionOnly, false, Follow, Stays, kSmall, Nothing, ReadyAgain,
     row(RightTestFirst, "penguinarmyL", "penguinarmyR", kNear, LayEgg, 60, lay("penguinarmyL", 12, kSoldierEggBehind),
         lay("penguinarmyR", 12, -kSoldierEggBehind), "SQUISH")},
    {obj::RUNE, "RUNE", R, 6, 6, BeforeMotion, true, Follow, Stays, kGhost, Nothing, SpeedUpAndReady,
     row(Open, nullptr, nullptr, kWide, ShootOk, 100, run("runeL", 9), run("runeR", 9))},
    {obj::DARKMANHORSE, "DARKMANHORSE", L, 6, 6, MotionOnly, true, Follow, Destroyed, kGhost, Fade, Unfade,
     row(RightTestFirst, "draconanwarriorsblacL", "dragonwarriorsblacR", kWide, ShootOk, 100, {}, {})},
};
}  // namespace detail

using detail::kRows;
inline constexpr size_t kRowCount = std::size(kRows);

// The sprite each row is created with: the facing sprite of its start
// direction, or, for a member without facing tests, its dash sprite that way.
constexpr const char* start_sprite(const Row& r) {
  const bool left = r.start_direction == 180;
  if (!r.reaction.left) return left ? r.reaction.on_left.sprite : r.reaction.on_right.sprite;
  return left ? r.reaction.left : r.reaction.right;
}
// The sprites a marker shows (the members with a marker sprite).
constexpr const char* marker_sprite(const Row& r, double direction) {
  return direction == 180 ? r.reaction.on_left.sprite : r.reaction.on_right.sprite;
}

}  // namespace veldra::charger
