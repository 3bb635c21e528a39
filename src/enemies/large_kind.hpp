#pragma once
// The large enemy kind's reactions to the weapon kinds and the thunder powers:
// three hits on the shared counter `hurtbigenemy` kill it.
#include "engine/world.hpp"

namespace veldra {

void add_large_weapon_reactions(TypeBuilder& large);

}  // namespace veldra
