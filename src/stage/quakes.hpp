#pragma once
// The screen quake: CONTROLQUAKE shakes view 0's port; QUAKES and
// ALLLEVQUAKE run one for a stage.
#include "engine/world.hpp"

namespace veldra::stage {

void install_quakes(Assets& assets);

// Ends every running quake: the port goes back to the rest position the
// warrior stored, and every CONTROLQUAKE is removed.
void end_quakes(World& w);

}  // namespace veldra::stage
