#pragma once
// Fire hazards: poppers and their embers, falling debris, spinners,
// dragon-head spitters, blue fire skulls and fire from the sky.
#include "engine/world.hpp"

namespace veldra::stage {

void install_fire(Assets& assets);

// Steps the fire hurt gate waits before it reopens a gate that a fire touch
// closed without a hurt token (about one hurt flash).
inline constexpr int kFireGateSteps = 30;

}  // namespace veldra::stage
