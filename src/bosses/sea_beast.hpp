#pragma once
// The sea beast: a trigger bar SEABEASTATTACKBAR releases one SEABEAST per
// player body, 200 px right of and 200 px below it, and is gone. The beast
// leaps up and to the left in a straight line through the spot where the
// player stood, counting weapons and the player's touch alike on
// `global.seabeastkill`; killed, it returns to the world map without a reward.
#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr double kBeastRelease = 200;   // px right of and below the player body
inline constexpr double kBeastLeapSpeed = 14;
inline constexpr double kBeastLeapDirection = 135;

void install_sea_beast(Assets& assets);

}  // namespace veldra::boss
