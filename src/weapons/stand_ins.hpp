#pragma once
// Stand-ins for the thrown weapons' own types that the weapon kinds name:
// the black star's telekinesis star.
#include "engine/world.hpp"

namespace veldra {

void install_weapon_stand_ins(Assets& assets);

}  // namespace veldra
