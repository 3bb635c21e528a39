#pragma once
// Props the scenes place: the vase, the breakable target, carts, windmill,
// the lifting light, the rock, decor flames, lava and stars, drifting clouds;
// and the timed drops.
#include "engine/world.hpp"

namespace veldra::stage {

void install_props(Assets& assets);

}  // namespace veldra::stage
