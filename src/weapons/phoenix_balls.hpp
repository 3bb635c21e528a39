#pragma once
#include "engine/world.hpp"
#include "weapons/objects.hpp"

namespace veldra {

// The first warrior's thrown phoenix balls: they fly as thrown, smoke and
// vanish outside view 0 or at the scene's edge. Their hits are the standard
// weapon kind's.
void install_phoenix_balls(Assets& assets);

}  // namespace veldra
