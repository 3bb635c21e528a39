#pragma once
// Stand-in for a remains type the weapon kinds make: the vanishing remains.
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kVanishingScore = 100;

void install_weapon_stand_ins(Assets& assets);

}  // namespace veldra
