#pragma once
// The kingdom battle's charging actors as rows: the speed each draws at its
// creation and its chance, each frame of touch, of cutting down an enemy of
// the large or the ghost kind. No actor is the player; none can be hurt.
#include <array>

#include "world/objects.hpp"

namespace veldra::story {

inline constexpr double kKeepsPlacedMotion = -1;  // no base speed: it keeps what it was placed with
inline constexpr int kNeverKills = 0;

struct ActorRow {
  int number;
  const char* name;
  const char* sprite;
  double direction;
  // Two coin tosses: the first won gives `first`, else the second won gives
  // `second`, else `base` stays (chances 1/2, 1/4, 1/4).
  double first, second, base;
  int large_chance, ghost_chance;  // 1 in n each frame of touch
};

inline constexpr std::array<ActorRow, 4> kActors{{
    {obj::CUTSCNWARRIOR, "CUTSCNWARRIOR", "cutscnwarriorR", 0, 12, 8, 10, 40, 40},
    {obj::CUTSCNFLAGWARRIOR, "CUTSCNFLAGWARRIOR", "cutscnflagwarriorR", 0, 12, 8, kKeepsPlacedMotion, 8, 5},
    {obj::CUTSCNEVIL, "CUTSCNEVIL", "cutscnevilL", 180, 12, 18, 14, kNeverKills, kNeverKills},
    {obj::CUTSCNEVILTWO, "CUTSCNEVILTWO", "cutscneviltwoL", 180, 10, 14, 12, kNeverKills, kNeverKills},
}};

}  // namespace veldra::story
