#pragma once
// The fire kind (WMFIRE): each kill leaves burnt remains, sounds and sets
// off an explosion at the weapon, ends the weapon, 100 points; the explosion
// goes on by its own table. The oil barrel is set off, loudly, at the weapon.
#include <array>

#include "stage/objects.hpp"
#include "weapons/kind_programs.hpp"

namespace veldra::fire_kind {

using namespace steps;

inline constexpr std::array kBlast = {create(stage::BURNTPARTS, At::Target), play("EXPLOSIVES"),
                                      create(stage::EXPLODETOENEMY, At::Weapon), destroy_target(), destroy_weapon(),
                                      add_score(kKillScore)};
inline constexpr std::array kCoin = {create(obj::COINONE, At::Weapon),
                                     create(stage::BURNTPARTS, At::Target),
                                     play("EXPLOSIVES"),
                                     create(stage::EXPLODETOENEMY, At::Weapon),
                                     destroy_target(),
                                     destroy_weapon(),
                                     add_score(kKillScore)};
inline constexpr std::array kNoRemains = {play("EXPLOSIVES"), create(stage::EXPLODETOENEMY, At::Weapon),
                                          destroy_target(), destroy_weapon(), add_score(kKillScore)};

inline constexpr Program kFireKill{"fire", kBlast};
inline constexpr Program kFireCoinKill{"fire coin", kCoin};
inline constexpr Program kFireNoRemains{"fire, no remains", kNoRemains};

// The breakable target burns like an enemy.
inline constexpr std::array<int, 97> kFirePartners = {
    149, 150, 151, 155, 157, 158, 159, 160, 161, 162, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175,
    176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 198, 199, 200, 203,
    204, 205, 207, 210, 211, 212, 213, 215, 216, 217, 218, 219, 220, 225, 226, 227, 229, 230, 231, 232, 233, 234,
    235, 236, 237, 240, 241, 242, 244, 245, 247, 248, 251, 252, 253, 254, 255, 257, 258, 262, 263, 266, 267, 268,
    269, 278, 279, 280, 281, 282, 283, 328, stage::STRAWTARGET};
inline constexpr std::array<int, 5> kNoRemainsPartners = {163, 206, 214, 228, 246};

inline constexpr std::array<ReactionGroup, 4> kGroups = {{
    {&kFireKill, kFirePartners},
    {&kFireCoinKill, kind_programs::kCoinCarriers},
    {&kFireNoRemains, kNoRemainsPartners},
    {&kind_programs::kOilExplodesLoudlyAtWeapon, kind_programs::kOilBarrels},
}};

}  // namespace veldra::fire_kind
