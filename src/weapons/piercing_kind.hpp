#pragma once
// The piercing kind (WMNODISAPPEAR): each kill leaves blood only, 100 points,
// and the weapon flies on to the next; the coin carriers drop their coin at
// the weapon first. The oil barrel is left to an explosion at the weapon.
#include <array>

#include "stage/objects.hpp"
#include "weapons/kind_programs.hpp"

namespace veldra::piercing_kind {

using namespace steps;

inline constexpr std::array kPierce = {create(stage::ENEMYBLOODSPLATTER, At::Target), destroy_target(),
                                       add_score(kKillScore)};
inline constexpr std::array kCoin = {create(obj::COINONE, At::Weapon), create(stage::ENEMYBLOODSPLATTER, At::Target),
                                     destroy_target(), add_score(kKillScore)};
inline constexpr std::array kNoRemains = {destroy_target(), add_score(kKillScore)};

inline constexpr Program kPiercingKill{"piercing", kPierce};
inline constexpr Program kPiercingCoinKill{"piercing coin", kCoin};
inline constexpr Program kPiercingNoRemains{"piercing, no remains", kNoRemains};

// The breakable target bleeds like an enemy.
inline constexpr std::array<int, 94> kPiercePartners = {
    149, 150, 151, 155, 157, 158, 160, 161, 162, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176,
    177, 178, 179, 180, 181, 182, 183, 184, 186, 187, 188, 189, 190, 191, 192, 193, 198, 199, 200, 203, 204, 205,
    207, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 225, 226, 227, 229, 230, 231, 232, 233, 234, 235,
    236, 237, 240, 241, 244, 245, 251, 252, 253, 254, 255, 257, 258, 262, 263, 266, 267, 268, 269, 270, 278, 279,
    280, 281, 282, 283, 328, stage::STRAWTARGET};
inline constexpr std::array<int, 7> kNoRemainsPartners = {163, 206, 228, 242, 246, 247, 248};

inline constexpr std::array<ReactionGroup, 4> kGroups = {{
    {&kPiercingKill, kPiercePartners},
    {&kPiercingCoinKill, kind_programs::kCoinCarriers},
    {&kPiercingNoRemains, kNoRemainsPartners},
    {&kind_programs::kOilExplodesAtWeapon, kind_programs::kOilBarrels},
}};

}  // namespace veldra::piercing_kind
