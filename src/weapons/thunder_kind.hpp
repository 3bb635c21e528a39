#pragma once
// The thunder kind (WMBLUETHUNDER): each kill leaves burnt remains, ends the
// weapon and every lightning flash in the scene, 100 points. The coin
// carriers drop their coin at the weapon first; two leave the large remains.
// The oil barrel is left to an explosion at the weapon.
#include <array>

#include "stage/objects.hpp"
#include "weapons/kind_programs.hpp"

namespace veldra::thunder_kind {

using namespace steps;

inline constexpr std::array kThunder = {create(stage::BURNTPARTS, At::Target), destroy_weapon(), destroy_target(),
                                        destroy_every(stage::THUNDERFLASH), add_score(kKillScore)};
inline constexpr std::array kCoin = {create(obj::COINONE, At::Weapon), create(stage::BURNTPARTS, At::Target),
                                     destroy_weapon(),                  destroy_target(),
                                     destroy_every(stage::THUNDERFLASH), add_score(kKillScore)};
inline constexpr std::array kNoRemains = {destroy_weapon(), destroy_target(), destroy_every(stage::THUNDERFLASH),
                                          add_score(kKillScore)};
inline constexpr std::array kLargeRemains = {create(stage::XLBURNTPARTS, At::Target), destroy_weapon(),
                                             destroy_target(), destroy_every(stage::THUNDERFLASH),
                                             add_score(kKillScore)};

inline constexpr Program kThunderKill{"thunder", kThunder};
inline constexpr Program kThunderCoinKill{"thunder coin", kCoin};
inline constexpr Program kThunderNoRemains{"thunder, no remains", kNoRemains};
inline constexpr Program kThunderLargeRemains{"thunder, large remains", kLargeRemains};

// SNNAKESSS is not among them: a thunder weapon passes it.
inline constexpr std::array<int, 96> kThunderPartners = {
    149, 150, 151, 155, 157, 158, 159, 160, 161, 162, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175,
    176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 198, 199, 200, 203,
    204, 205, 207, 210, 211, 212, 213, 214, 215, 216, 217, 219, 220, 225, 226, 227, 229, 230, 231, 232, 233, 234,
    235, 236, 237, 240, 241, 242, 244, 245, 247, 248, 251, 252, 253, 254, 255, 257, 258, 262, 263, 267, 269, 278,
    279, 280, 281, 282, 283, 328, 329, stage::STRAWTARGET};
inline constexpr std::array<int, 5> kNoRemainsPartners = {163, 206, 228, 246, 268};
inline constexpr std::array<int, 2> kLargeRemainsPartners = {218, 339};

inline constexpr std::array<ReactionGroup, 5> kGroups = {{
    {&kThunderKill, kThunderPartners},
    {&kThunderCoinKill, kind_programs::kCoinCarriers},
    {&kThunderNoRemains, kNoRemainsPartners},
    {&kThunderLargeRemains, kLargeRemainsPartners},
    {&kind_programs::kOilExplodesAtWeapon, kind_programs::kOilBarrels},
}};

}  // namespace veldra::thunder_kind
