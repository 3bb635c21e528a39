#pragma once
#include "engine/world.hpp"

namespace veldra {

// Floors, platforms, markers and the stage creatures the player rides.
void install_floors(Assets& assets);

}  // namespace veldra
