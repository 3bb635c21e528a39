#pragma once
// Programs and partner groups more than one kind has, written once: the oil
// barrel as the kinds that leave it to an explosion at the weapon answer it,
// and the coin carriers.
#include <array>

#include "stage/objects.hpp"
#include "weapons/kind_table.hpp"

namespace veldra::kind_programs {

using namespace steps;

// Neither side ends: one explosion for every step of the overlap, until an
// explosion reaches the barrel.
inline constexpr std::array kOilAtWeapon = {create(stage::EXPLODETOENEMY, At::Weapon)};
inline constexpr std::array kOilLoudAtWeapon = {play("EXPLOSIVES"), create(stage::EXPLODETOENEMY, At::Weapon)};

inline constexpr Program kOilExplodesAtWeapon{"oil barrel, explosion at the weapon", kOilAtWeapon};
inline constexpr Program kOilExplodesLoudlyAtWeapon{"oil barrel, sound and explosion at the weapon", kOilLoudAtWeapon};

inline constexpr std::array<int, 1> kOilBarrels = {stage::OILDEBARREL};
// The seven coin carriers of the hit list, which every kind but the standard
// one answers with its coin program alone.
inline constexpr std::array<int, 7> kCoinCarriers = {202, 221, 222, 223, 224, 238, 261};

}  // namespace veldra::kind_programs
