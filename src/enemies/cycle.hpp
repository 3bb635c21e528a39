#pragma once
#include "engine/world.hpp"

namespace veldra {

// The attack-and-rest enemies and the thief's rolls.
void install_cycle(Assets& assets);

}  // namespace veldra
