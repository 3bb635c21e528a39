#pragma once
// Stand-ins for the thrown weapons' own types that the weapon kinds make or
// name: the vanishing remains and the black star's telekinesis star.
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kVanishingScore = 100;

void install_weapon_stand_ins(Assets& assets);

}  // namespace veldra
