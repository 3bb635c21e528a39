#pragma once
// The kingdom's soldiers of the battle: bare types that stand where the
// scene puts them, facing the rider that comes from the left.
#include "engine/world.hpp"

namespace veldra {

void install_kingdom_foes(Assets& assets);

}  // namespace veldra
