#pragma once
// The attack-and-rest enemies as rows. A member patrols until the player
// stands in one of its bands, turns toward the player and attacks once, holds
// its attack pose for the attack time, then rests 100 steps before it may
// attack again; most then pick a new way at random. One set of handlers
// (cycle.cpp) reads the rows; how each member meets the player is its style.
#include <array>
#include <cstdint>

#include "engine/types.hpp"
#include "enemies/cycle_objects.hpp"
#include "enemies/objects.hpp"

namespace veldra::cycle {

enum class Style : uint8_t {
  Pose,   // attacks once toward the player and holds the attack sprite
  Chase,  // runs at a player in a band every step, launching whenever ready
  Flee,   // changes in place into a roll away from the player
  Never,  // only walks
};

// What an attack to one side makes: an object at an offset from the member,
// moving at a speed in a direction (speed 0: made still), or, for a change,
// the type the member itself becomes.
struct Attack {
  int object = kNoType;
  double dx = 0, dy = 0;
  double speed = 0, direction = 0;
  bool change = false;
};

// Sounds played together, in order; nullptr ends the list.
using Sounds = std::array<const char*, 3>;

struct Row {
  int number;
  const char* name;
  Style style;
  double start_direction;
  double walk_speed, marker_speed, band_speed;
  const char* rest_right;
  const char* rest_left;
  const char* attack_left;   // nullptr: the sprite is left as it is
  const char* attack_right;
  Attack left, right;
  Sounds before, after;  // around the making of the attack object
  int attack_time;       // steps the pose is held (the launch pause for a chaser)
  bool random_turn;      // two dice when the attack ends
  bool wall_reverses;
  bool right_band_first;
  int kind;  // the enemy kind it belongs to
};

// The bands beside the member, the rest after every attack and the walk the
// random turn sets.
inline constexpr double kBandOffset = 200;
inline constexpr int kRestSteps = 100;
inline constexpr double kTurnSpeed = 4;
// The member's timers: the attack's end and the rest's end.
inline constexpr int kAttackTimer = 0, kRestTimer = 1;

namespace detail {
using namespace obj;
inline constexpr double R = 0, L = 180;
inline constexpr int kGhost = ENEMYDUMMYGHOST, kSmall = ENEMYDUMMYSM;
inline constexpr Sounds kNone{};
constexpr Attack at(int object, double dx, double dy, double speed = 0, double direction = 0) {
  return Attack{object, dx, dy, speed, direction, false};
}
constexpr Attack becomes(int object) { return Attack{object, 0, 0, 0, 0, true}; }
using enum Style;
}  // namespace detail

// Every member has a timer 0 of its own or none, and none is of the large
// kind, whose timer 0 is its death timer. The ghost kind hurts on side
// contact; the small kind (the penguins, the thief, the snake) only stops the
// player.
inline constexpr auto kRows = [] {
  using namespace detail;
  return std::array{
      Row{DISMAT, "DISMAT", Pose, R, 4, 4, 4, "dismatR", "dismatL", "dismatattackL", "dismatattackR",
          at(FLAMEBREATHL, 21, 28), at(FLAMEBREATHR, 21, 28), kNone, {"EMBERS"}, 40, true, true, false, kGhost},
      Row{DARKSINNER, "DARKSINNER", Pose, L, 4, 4, 4, "sinnerR", "sinnerL", "sinnerLattack", "sinnerRattack",
          at(COLDBREATHL, 21, 28), at(COLDBREATHR, 21, 28), {"ICEE", "ZOMBIETWO"}, {"EMBERS"}, 40, true, true, false,
          kGhost},
      Row{DARKERSINNER, "DARKERSINNER", Pose, R, 6, 6, 4, "sinner2R", "sinner2L", "sinner2Lattack", "sinner2Rattack",
          at(ENEMYSHOTONE, 21, 35, 12, L), at(SHOT1058, 21, 35, 12, R), kNone, kNone, 100, false, true, false, kGhost},
      Row{PIRATEFACE, "PIRATEFACE", Pose, R, 6, 6, 4, "pirataR", "pirataL", "piratashootL", "piratashootR",
          at(ENEMYSHOTONE, 21, 35, 12, L), at(SHOT1058, 21, 35, 12, R), kNone, kNone, 100, false, false, false, kGhost},
      Row{ICEEPENGUIN, "ICEEPENGUIN", Pose, R, 4, 6, 4, "icepenguinR", "icepenguinL", "icepenguiniceL",
          "icepenguiniceR", at(COLDBREATHL, 21, 28), at(COLDBREATHR, 21, 28), {"ICEE"}, kNone, 40, true, false, false,
          kSmall},
      Row{MINNERPENGUIN, "MINNERPENGUIN", Pose, L, 4, 6, 4, "minerpenguinR", "minerpenguinL", "minerpenguinL",
          "minerpenguinR", at(COLDBREATHL, 21, 10), at(COLDBREATHR, 21, 10), {"ICEE"}, kNone, 40, true, false, false,
          kSmall},
      Row{MANEATER, "MANEATER", Pose, R, 4, 4, 4, "maneaterR", "maneaterL", "maneaterL", "maneaterR",
          at(ENEMYSHOTTWO, 0, 4, 14, 135), at(ENEMYSHOTTWO, 60, 4, 14, 45), kNone, {"SQUISH"}, 40, true, true, false,
          kGhost},
      Row{REPTILLA, "REPTILLA", Pose, R, 4, 4, 4, "reptilianR", "reptillianL", "reptillianL", "reptilianR",
          at(DragonFire, 21, 28), at(DragonFire, 21, 28), kNone, {"EMBERS"}, 40, true, true, false, kGhost},
      Row{BONILLA, "BONILLA", Pose, R, 4, 4, 4, "bonetileR", "bonetileL", "bonetileL", "bonetileR",
          at(DragonFire, 21, 28), at(DragonFire, 21, 28), kNone, {"EMBERS"}, 40, true, true, false, kGhost},
      Row{GRASSNINJA, "GRASSNINJA", Chase, R, 4, 4, 6, "grassgoblinR", "grassgoblinL", nullptr, nullptr,
          at(SHOT1066, 21, 38, 16, L), at(SHOT1066, 21, 38, 16, R), kNone, kNone, 40, true, true, false, kGhost},
      // The thief rolls away from the player: the left attack is the roll to the right.
      Row{THIEFMAN, "THIEFMAN", Flee, R, 6, 6, 0, "waterthiefR", "waterthiefL", nullptr, nullptr,
          becomes(THIEFMANROLLR), becomes(THIEFMANROLLL), kNone, kNone, 0, false, true, true, kSmall},
      Row{SNAKES, "SNAKES", Never, R, 4, 4, 0, "snakerR", "snakerL", nullptr, nullptr, {}, {}, kNone, kNone, 0, false,
          true, false, kSmall},
  };
}();

inline constexpr size_t kRowCount = kRows.size();

// The row of a member type, by its number; nullptr for any other type.
constexpr const Row* row_of(int number) {
  for (const Row& r : kRows)
    if (r.number == number) return &r;
  return nullptr;
}

// The thief's rolls: they roll off at this speed, each its own way, and burst
// into body parts when they touch the player.
struct Roll {
  int number;
  const char* name;
  const char* sprite;
  double direction;
};
inline constexpr double kRollSpeed = 12;
inline constexpr std::array<Roll, 2> kRolls = {{
    {obj::THIEFMANROLLR, "THIEFMANROLLR", "thiefmanrollr", detail::R},
    {obj::THIEFMANROLLL, "THIEFMANROLLL", "thiefmanrolll", detail::L},
}};

}  // namespace veldra::cycle
