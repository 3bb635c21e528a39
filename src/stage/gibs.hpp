#pragma once
// Body-part sets: four pieces thrown from a point and a points marker.
#include "engine/world.hpp"

namespace veldra::stage {

void install_gibs(Assets& assets);

// The walkers' floor-follow rule, for the pieces and props that stand on the
// main floors the same way: gravity 0.1 while the foot point is free, a hard
// landing halved, standing 2 px into a MAINFLOOR and carried by it. Gives
// the MAINFLOOR at the foot point, or nullptr.
Instance* floor_follow(World& w, Instance& self);

}  // namespace veldra::stage
