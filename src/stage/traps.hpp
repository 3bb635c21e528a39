#pragma once
// Traps and falling hazards: the bat fence, the hands, falling spikes, acid
// drips, smash blocks, the twister, the vine and the breaking pieces.
#include "engine/world.hpp"

namespace veldra::stage {

void install_traps(Assets& assets);

}  // namespace veldra::stage
