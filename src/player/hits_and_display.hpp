#pragma once
#include "engine/world.hpp"

namespace veldra {

// Hurts, health, death and restart; score, coins, items, combo and the display; checkpoints.
void install_hits_and_display(Assets& assets);

}  // namespace veldra
