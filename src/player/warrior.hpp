#pragma once
// Warrior forms: one set of handlers for every warrior, reading the row of
// the acting instance's type.
#include "engine/world.hpp"
#include "player/warrior_rows.hpp"

namespace veldra {

// Warrior forms and their slash forms stand in front of floors, platforms and zones.
inline constexpr double kWarriorDepth = -10;

// Defines the warrior type of a row with the warrior handlers (movement.cpp)
// and registers the row for that type. A stage warrior is a child of
// PLAYERDUMMY with its water, floor, zone and pickup contacts; a battle
// avatar gets only the creation, step, throw cooldown and combo timer, the
// rest being its installer's. The row must outlive the game (a constexpr or
// static object).
TypeBuilder define_warrior(Assets& assets, const WarriorRow& row);

// The warrior's landings, each banking the combo: on a jump-through floor
// (from above only) and on a solid floor; and the pull of a gravity-up zone.
void touch_jump_through(Ctx& c);
void touch_solid_floor(Ctx& c);
void touch_gravity_up(Ctx& c);

// The creation every warrior form shares: the player state flags reset,
// `hurtme` 1 and view 0 pointed at the form's own number.
void warrior_create(Ctx& c);

// The row of a warrior type, nullptr for anything else (slash forms, the
// body itself, enemies).
const WarriorRow* warrior_row(int type);

// The landing rule of the jump-through floors: only a fall whose previous y
// was at most the floor's y + 1 lands, so a floor passed from below never snaps.
void land_from_above(Instance& self, const Instance& floor);

// The bottom centre of an instance's sprite, where it stands.
struct Point {
  double x, y;
};
Point foot_point(const World& w, const Instance& inst);

}  // namespace veldra
