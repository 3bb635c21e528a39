#pragma once
// The weapon kinds: parents that give every thrown weapon and slash mark its
// hit table.
#include "engine/world.hpp"

namespace veldra {

// For now the kinds are bare named types: members count as their kind (the
// large enemies and vases react to them), and the hit tables come later.
void install_weapon_kinds(Assets& assets);

}  // namespace veldra
