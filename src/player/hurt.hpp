#pragma once
// The hurt protocol: a hit is one token, HURTS (10) or HURTBIG (25). The
// token's flash sequence takes the health at its first moment, flashes the
// player red four times and reopens the gate `hurtme` at its last moment.
// Testing and closing the gate is the caller's duty:
//
//   if (c.g.hurtme == 1) { c.w.create(obj::HURTS, 0, 0); c.g.hurtme = 0; }
#include "engine/world.hpp"

namespace veldra {

inline constexpr double kHurtSmall = 10, kHurtBig = 25;

// Timeline numbers of the flash sequences.
inline constexpr int kHurtFlash = 3, kHurtFlashTwo = 4, kHurtBigFlash = 5, kHurtBigFlashTwo = 6;
inline constexpr int kShootFlash = 7, kFlashRedBlue = 14, kColourCycle = 35;

// Moment times of the hit flashes (the same for all four; assets/timelines/
// may replace them): the first moment lies after the start, so a sequence
// restarted from its start every step never reaches it (the lives controller
// does that at low health). A token starts its flash at the first moment.
inline constexpr double kHitFlashTimes[8] = {1, 5, 9, 13, 17, 21, 25, 29};

// Tints every instance of the player body (the current player form).
void tint_player(World& w, int blend, double alpha);

// The hurt tokens, the scream and the flash sequences.
void install_hurts(Assets& assets);

}  // namespace veldra
