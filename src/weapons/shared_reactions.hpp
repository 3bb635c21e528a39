#pragma once
// The four reactions every kind that lists the partner shares: written once
// here, added to each kind's table for the partners the hit list gives it.
#include <array>

#include "player/hits_objects.hpp"
#include "stage/objects.hpp"
#include "weapons/kind_table.hpp"

namespace veldra::shared_reactions {

using namespace steps;

// The spike falls; the weapon flies on and nothing is scored.
inline constexpr std::array kIceSpike = {change_target(stage::ICESPIKEFALL)};
// The piercing kinds too are spent on a chemical barrel.
inline constexpr std::array kChemicalBarrel = {destroy_weapon(), create(stage::PURPLEEXPLODETOALL, At::Target),
                                               create(stage::BODYPARTS, At::Target), destroy_target(),
                                               add_score(kKillScore)};
inline constexpr std::array kTntCrate = {destroy_target(), destroy_weapon(), create(stage::EXPLODETOALL, At::Weapon)};
inline constexpr std::array kSnowFlier = {create(obj::ITEMSRANDOM, At::Weapon), destroy_weapon(), destroy_target()};

inline constexpr Program kIceSpikeFalls{"ice spike", kIceSpike};
inline constexpr Program kChemicalBarrelBursts{"chemical barrel", kChemicalBarrel};
inline constexpr Program kTntCrateBlows{"TNT crate", kTntCrate};
inline constexpr Program kSnowFlierDropsItem{"snow flier", kSnowFlier};

inline constexpr std::array<int, 1> kIceSpikes = {stage::ICESPIKE};
inline constexpr std::array<int, 1> kChemicalBarrels = {stage::CHEMDBARREL};
inline constexpr std::array<int, 1> kTntCrates = {stage::TNTBOMB};
inline constexpr std::array<int, 1> kSnowFliers = {obj::SNOWFLY};

// Each kind's table takes the rows of these whose partner the hit list gives it.
inline constexpr std::array<ReactionGroup, 4> kGroups = {{
    {&kIceSpikeFalls, kIceSpikes},
    {&kChemicalBarrelBursts, kChemicalBarrels},
    {&kTntCrateBlows, kTntCrates},
    {&kSnowFlierDropsItem, kSnowFliers},
}};

}  // namespace veldra::shared_reactions
