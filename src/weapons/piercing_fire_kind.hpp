#pragma once
// The piercing fire kind (WMFIRENODELETE): each kill sounds and sets off an
// explosion at the weapon, leaves no remains, 100 points, and the weapon
// flies on. WOLFY and the large 338 die only at the weapon's third counted
// contact. The oil barrel is set off, loudly, at the weapon.
#include <array>

#include "stage/objects.hpp"
#include "weapons/kind_programs.hpp"

namespace veldra::piercing_fire_kind {

using namespace steps;

inline constexpr std::array kBlast = {play("EXPLOSIVES"), create(stage::EXPLODETOENEMY, At::Weapon), destroy_target(),
                                      add_score(kKillScore)};
inline constexpr std::array kCoin = {create(obj::COINONE, At::Weapon), play("EXPLOSIVES"),
                                     create(stage::EXPLODETOENEMY, At::Weapon), destroy_target(),
                                     add_score(kKillScore)};

inline constexpr Program kPiercingFireKill{"piercing fire", kBlast};
inline constexpr Program kPiercingFireCoinKill{"piercing fire coin", kCoin};
inline constexpr Program kPiercingFireThirdContact{"piercing fire, third contact", kBlast, Gate::ThirdContact};

// The breakable target blows up like an enemy.
inline constexpr std::array<int, 99> kBlastPartners = {
    149, 150, 151, 155, 157, 158, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175,
    176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 198, 199, 200, 203,
    204, 205, 206, 207, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 225, 227, 228, 229, 230, 231, 232,
    233, 234, 235, 236, 237, 240, 241, 242, 244, 245, 246, 247, 248, 251, 252, 253, 254, 255, 257, 258, 262, 263,
    266, 268, 269, 278, 279, 280, 281, 282, 283, 328, stage::STRAWTARGET};
inline constexpr std::array<int, 2> kThirdContactPartners = {226, 338};

inline constexpr std::array<ReactionGroup, 4> kGroups = {{
    {&kPiercingFireKill, kBlastPartners},
    {&kPiercingFireCoinKill, kind_programs::kCoinCarriers},
    {&kPiercingFireThirdContact, kThirdContactPartners},
    {&kind_programs::kOilExplodesLoudlyAtWeapon, kind_programs::kOilBarrels},
}};

}  // namespace veldra::piercing_fire_kind
