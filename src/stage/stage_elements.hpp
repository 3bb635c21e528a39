#pragma once
#include "engine/world.hpp"

namespace veldra {

// Traps, fire, barrels, quakes, explosions, effects, props, backdrops and stage music.
void install_stage_elements(Assets& assets);

}  // namespace veldra
