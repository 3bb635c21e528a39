#pragma once
// Lightning: the flash THUNDERFLASH and the rhythm THUNDERLINE that makes them.
#include "engine/world.hpp"

namespace veldra::stage {

void install_thunder(Assets& assets);

// Removes every flash at once (the thunder kills elsewhere call this).
void end_thunder_flashes(World& w);

}  // namespace veldra::stage
