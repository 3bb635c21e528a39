#pragma once
// The five creepers of the Underground Labyrinth, fought at once: each flies
// a straight horizontal line at its own speed, wraps from one side of the
// scene to the other, throws a shot ahead of itself at random intervals and
// takes five counted hits on its own counter. CREEPERDEAD ends the fight in
// the step in which all five counters are 0: the Island of the King opens
// and the game goes straight back to the world map.
#include <array>

#include "bosses/boss_row.hpp"
#include "engine/world.hpp"

namespace veldra::boss {

// What sets one creeper apart from the others (its counter, sprite and hit
// sound are in its boss row).
struct CreeperMember {
  int number;
  double flight;         // px a step
  double direction;      // of the flight and of its throws
  bool wraps_at_creation;
};

// Direction 0 is right, 180 left.
inline constexpr std::array<CreeperMember, 5> kCreepers = {{
    {289, 8, 0, false},
    {290, 12, 180, false},
    {291, 4, 0, true},
    {292, 16, 180, true},
    {293, 14, 0, true},
}};

// The member of a creeper number, or nullptr.
constexpr const CreeperMember* creeper_member(int number) {
  for (const CreeperMember& m : kCreepers)
    if (m.number == number) return &m;
  return nullptr;
}

inline constexpr int kCreeperFrames = 5;       // start frames drawn from 0 to 4
inline constexpr int kCreeperThrowAlarm = 3;
inline constexpr int kCreeperThrowLatest = 80;        // steps; a draw of 0 arms nothing
inline constexpr double kCreeperThrowSpeed = 6;
// How far past an edge a creeper's origin goes before it reappears on the
// other side: half its width, so it is wholly out of the scene first.
inline constexpr double kCreeperWrapMargin = 56;

void install_creepers(Assets& assets);

}  // namespace veldra::boss
