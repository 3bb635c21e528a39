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
#include "enemies/reaction_row.hpp"

namespace veldra::cycle {

enum class Style : uint8_t {
  Pose,   // attacks once toward the player and holds the attack sprite
  Chase,  // runs at a player in a band every step, launching whenever ready
  Flee,   // changes in place into a roll away from the player
  Never,  // only walks
};

// The member's patrol and rest around its reaction. The reaction (bands,
// ready flag, attack time on timer 0, per side the band walk, the attack
// sprite, the object with its offset and motion or the change, the sounds)
// is a reaction row.
struct Row {
  int number;
  const char* name;
  Style style;
  double start_direction;
  double walk_speed, marker_speed;
  const char* rest_right;
  const char* rest_left;
  bool random_turn;  // two dice when the attack ends
  bool wall_reverses;
  int kind;  // the enemy kind it belongs to
  reaction::Row reaction;
};

// The rest after every attack and the walk the random turn sets.
inline constexpr int kRestSteps = 100;
inline constexpr double kTurnSpeed = 4;
// The member's timers: the attack's end and the rest's end.
inline constexpr int kAttackTimer = 0, kRestTimer = 1;

namespace detail {
using namespace obj;
using reaction::Launch;
using reaction::SideReaction;
inline constexpr double R = 0, L = 180;
inline constexpr int kGhost = ENEMYDUMMYGHOST, kSmall = ENEMYDUMMYSM;
constexpr Launch at(int object, double dx, double dy, double speed = 0, double direction = 0) {
  return Launch{object, dx, dy, speed, direction};
}
// Toward the side at the band speed, with the attack sprite and one object.
constexpr SideReaction side(const char* sprite, double speed, Launch launch) {
  return SideReaction{sprite, speed, {launch, Launch{}}, kNoType};
}
// The attack: left band first, `shootok` as the ready flag, the pose held
// for the attack time on timer 0.
constexpr reaction::Row attack(int time, SideReaction left, SideReaction right, reaction::Sounds before = {},
                               reaction::Sounds after = {}, reaction::Pose pose = reaction::Pose::WhenReacting) {
  reaction::Row r;
  r.cooldown = {kAttackTimer, time};
  r.before = before;
  r.after = after;
  r.pose = pose;
  r.on_left = left;
  r.on_right = right;
  return r;
}
// The thief tests the right band first and becomes the roll away from it.
constexpr reaction::Row flee(int left_roll, int right_roll) {
  reaction::Row r;
  r.order = reaction::Order::RightFirst;
  r.on_left.change_into = left_roll;
  r.on_right.change_into = right_roll;
  return r;
}
using enum Style;
}  // namespace detail

// Every member has a timer 0 of its own or none, and none is of the large
// kind, whose timer 0 is its death timer. The ghost kind hurts on side
// contact; the small kind (the penguins, the thief, the snake) only stops the
// player.
inline constexpr auto kRows = [] {
  using namespace detail;
  return std::array{
      Row{DISMAT, "DISMAT", Pose, R, 4, 4, "dismatR", "dismatL", true, true, kGhost,
          attack(40, side("dismatattackL", 4, at(FLAMEBREATHL, 21, 28)),
                 side("dismatattackR", 4, at(FLAMEBREATHR, 21, 28)), {}, {"EMBERS"})},
      Row{DARKSINNER, "DARKSINNER", Pose, L, 4, 4, "sinnerR", "sinnerL", true, true, kGhost,
          attack(40, side("sinnerLattack", 4, at(COLDBREATHL, 21, 28)),
                 side("sinnerRattack", 4, at(COLDBREATHR, 21, 28)), {"ICEE", "ZOMBIETWO"}, {"EMBERS"})},
      Row{DARKERSINNER, "DARKERSINNER", Pose, R, 6, 6, "sinner2R", "sinner2L", false, true, kGhost,
          attack(100, side("sinner2Lattack", 4, at(ENEMYSHOTONE, 21, 35, 12, L)),
                 side("sinner2Rattack", 4, at(SHOT1058, 21, 35, 12, R)))},
      Row{PIRATEFACE, "PIRATEFACE", Pose, R, 6, 6, "pirataR", "pirataL", false, false, kGhost,
          attack(100, side("piratashootL", 4, at(ENEMYSHOTONE, 21, 35, 12, L)),
                 side("piratashootR", 4, at(SHOT1058, 21, 35, 12, R)))},
      Row{ICEEPENGUIN, "ICEEPENGUIN", Pose, R, 4, 6, "icepenguinR", "icepenguinL", true, false, kSmall,
          attack(40, side("icepenguiniceL", 4, at(COLDBREATHL, 21, 28)),
                 side("icepenguiniceR", 4, at(COLDBREATHR, 21, 28)), {"ICEE"})},
      Row{MINNERPENGUIN, "MINNERPENGUIN", Pose, L, 4, 6, "minerpenguinR", "minerpenguinL", true, false, kSmall,
          attack(40, side("minerpenguinL", 4, at(COLDBREATHL, 21, 10)),
                 side("minerpenguinR", 4, at(COLDBREATHR, 21, 10)), {"ICEE"})},
      Row{MANEATER, "MANEATER", Pose, R, 4, 4, "maneaterR", "maneaterL", true, true, kGhost,
          attack(40, side("maneaterL", 4, at(ENEMYSHOTTWO, 0, 4, 14, 135)),
                 side("maneaterR", 4, at(ENEMYSHOTTWO, 60, 4, 14, 45)), {}, {"SQUISH"})},
      Row{REPTILLA, "REPTILLA", Pose, R, 4, 4, "reptilianR", "reptillianL", true, true, kGhost,
          attack(40, side("reptillianL", 4, at(DragonFire, 21, 28)), side("reptilianR", 4, at(DragonFire, 21, 28)),
                 {}, {"EMBERS"})},
      Row{BONILLA, "BONILLA", Pose, R, 4, 4, "bonetileR", "bonetileL", true, true, kGhost,
          attack(40, side("bonetileL", 4, at(DragonFire, 21, 28)), side("bonetileR", 4, at(DragonFire, 21, 28)),
                 {}, {"EMBERS"})},
      // The chaser runs at the player whenever it sees them, ready or not.
      Row{GRASSNINJA, "GRASSNINJA", Chase, R, 4, 4, "grassgoblinR", "grassgoblinL", true, true, kGhost,
          attack(40, side(nullptr, 6, at(SHOT1066, 21, 38, 16, L)), side(nullptr, 6, at(SHOT1066, 21, 38, 16, R)), {},
                 {}, reaction::Pose::WhenSeen)},
      // The thief rolls away from the player: the left band's roll goes right.
      Row{THIEFMAN, "THIEFMAN", Flee, R, 6, 6, "waterthiefR", "waterthiefL", false, true, kSmall,
          flee(THIEFMANROLLR, THIEFMANROLLL)},
      Row{SNAKES, "SNAKES", Never, R, 4, 4, "snakerR", "snakerL", false, true, kSmall, {}},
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
