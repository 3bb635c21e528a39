#pragma once
// Warrior forms: one set of handlers for every warrior, reading the row of
// the acting instance's type.
#include "engine/world.hpp"
#include "player/warrior_rows.hpp"

namespace veldra {

// Warrior forms and their slash forms stand in front of floors, platforms and zones.
inline constexpr double kWarriorDepth = -10;

// Defines the warrior type of a row, a child of PLAYERDUMMY with the warrior
// handlers (movement.cpp), and registers the row for that type. The row must
// outlive the game (a constexpr or static object).
void define_warrior(Assets& assets, const WarriorRow& row);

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
