#pragma once
// The gravity of the weapons and frozen blocks that rest on solid floors:
// pulled straight down by `g`, except while a solid main floor lies within
// 1 px below, and never falling faster than `cap`. The jump-through main
// floor does not hold them up: their own contact handlers do that.
#include "engine/world.hpp"

namespace veldra {

// Run in the step handler, before the step's motion.
void solid_floor_gravity(World& w, Instance& self, double g, double cap);

}  // namespace veldra
