#pragma once
// The enemy kinds: parent types whose members the player's body treats alike.
#include "engine/world.hpp"

namespace veldra {

void install_enemy_kinds(Assets& assets);

}  // namespace veldra
