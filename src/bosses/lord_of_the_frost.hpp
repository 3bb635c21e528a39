#pragma once
// The Lord of the Frost FROSTKING: walks between the turn markers at 12 px a
// step, first to the left, and fights by contact alone. The player's stomps
// on the stomp targets (object 322) lower its counter too; a counter they
// push below 0 leaves it armed, as at 0. Its death opens the first Sacred
// Gods stage with the gods, else the first stage of the Industrial Light.
#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr double kFrostWalk = 12;

void install_lord_of_the_frost(Assets& assets);

}  // namespace veldra::boss
