#pragma once
// The Dark Ogre OGRETITAN, the Warhammer land's boss and the model of the
// fight pattern: it walks between the turn markers, charges at a player in
// one of its two 300 px bands, and steers the scene's blue fireballs at the
// player with its looping sequence FOLLOWBLAST.
#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr int kFollowBlastTimeline = 29;
inline constexpr double kOgreBand = 300;       // the detection bands, px to either side
inline constexpr double kOgreChargeSpeed = 14;
inline constexpr double kOgreWalkSpeed = 8;    // from its creation and after a charge
inline constexpr int kOgreChargeSteps = 100;   // alarm 0: the end of a charge
inline constexpr int kOgreRestSteps = 100;     // alarm 3: a left charge allowed again
inline constexpr double kFireballSteerSpeed = 10;

void install_dark_ogre(Assets& assets);

}  // namespace veldra::boss
