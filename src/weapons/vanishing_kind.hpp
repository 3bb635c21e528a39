#pragma once
// The vanishing kind (WMDISAPPEAR): the enemy is replaced by vanishing
// remains, which score 100 of their own, the weapon spent, 100 points. The
// coin carriers drop their coin first. The large 338 bursts into pieces and
// blood at the weapon's third counted contact, for 100 alone.
#include <array>

#include "stage/objects.hpp"
#include "weapons/gore_kind.hpp"
#include "weapons/kind_programs.hpp"
#include "weapons/objects.hpp"

namespace veldra::vanishing_kind {

using namespace steps;

inline constexpr std::array kVanish = {create(obj::DISAPPEARPROP, At::Target), destroy_target(), destroy_weapon(),
                                       add_score(kKillScore)};
inline constexpr std::array kCoin = {create(obj::COINONE, At::Weapon), create(obj::DISAPPEARPROP, At::Target),
                                     destroy_target(), destroy_weapon(), add_score(kKillScore)};

inline constexpr Program kVanishKill{"vanish", kVanish};
inline constexpr Program kVanishCoinKill{"vanish coin", kCoin};
// The gore kind's throw without the scream, at the third contact.
inline constexpr Program kThrowAtThirdContact{"silent gore, third contact", gore_kind::kSilentGore,
                                              Gate::ThirdContact};

// The breakable target vanishes like an enemy.
inline constexpr std::array<int, 99> kVanishPartners = {
    149, 150, 151, 155, 157, 158, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175,
    176, 177, 178, 179, 180, 181, 182, 183, 184, 186, 187, 188, 189, 190, 191, 192, 193, 198, 199, 200, 203, 204,
    205, 206, 207, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 225, 226, 227, 228, 229, 230, 231, 232,
    233, 234, 235, 236, 237, 240, 241, 242, 244, 245, 246, 247, 248, 251, 252, 253, 254, 255, 257, 258, 262, 263,
    266, 268, 269, 278, 279, 280, 281, 282, 283, 328, stage::STRAWTARGET};
inline constexpr std::array<int, 1> kThirdContactPartners = {338};

inline constexpr std::array<ReactionGroup, 4> kGroups = {{
    {&kVanishKill, kVanishPartners},
    {&kVanishCoinKill, kind_programs::kCoinCarriers},
    {&kThrowAtThirdContact, kThirdContactPartners},
    {&kind_programs::kOilExplodesAtWeapon, kind_programs::kOilBarrels},
}};

}  // namespace veldra::vanishing_kind
