#pragma once
// The frozen player and its thaw: an enemy ice shot turns the warrior into a
// block of ice that stands 80 steps on the floors, then breaks, costing a hit,
// and becomes the warrior of `pone` again.
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kFrozenSteps = 80;

void install_freezing(Assets& assets);

}  // namespace veldra
