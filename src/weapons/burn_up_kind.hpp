#pragma once
// The burn-up kind (WMKINISESNBURN): the enemy becomes, in place, a rising
// flame that scores the kill itself, and the weapon is spent. The coin
// carriers drop their coin first. The oil barrel vanishes in an orange burst
// for 100 and the weapon flies on. (The kind's creation and leaving-play
// handlers are installed with the kinds.)
#include <array>

#include "engine/draw.hpp"
#include "stage/objects.hpp"
#include "weapons/kind_programs.hpp"

namespace veldra::burn_up_kind {

using namespace steps;

inline constexpr BurstLook kOrangeBlast{BurstKind::Explosion, BurstSize::Medium, bgr(255, 128, 0), true};

inline constexpr std::array kBurn = {change_target(stage::TELEFLAMEPROP), destroy_weapon()};
inline constexpr std::array kCoin = {create(obj::COINONE, At::Weapon), change_target(stage::TELEFLAMEPROP),
                                     destroy_weapon()};
inline constexpr std::array kOil = {burst(At::Weapon, kOrangeBlast), destroy_target(), add_score(kKillScore)};

inline constexpr Program kBurnUp{"burn up", kBurn};
inline constexpr Program kBurnUpCoin{"burn up coin", kCoin};
inline constexpr Program kOilBurnsAway{"oil barrel, burnt away", kOil};

// The large 328 burns at the first touch, uncounted; the breakable target
// burns like an enemy.
inline constexpr std::array<int, 89> kBurnPartners = {
    149, 150, 151, 155, 157, 158, 160, 161, 162, 163, 165, 166, 167, 171, 172, 174, 175, 176, 177, 178, 179, 180,
    181, 182, 183, 184, 186, 187, 188, 189, 190, 191, 192, 193, 198, 199, 200, 203, 204, 205, 206, 207, 210, 211,
    212, 213, 214, 215, 216, 217, 218, 219, 220, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 236, 237, 240,
    241, 242, 244, 245, 246, 247, 248, 252, 253, 255, 257, 258, 262, 263, 266, 268, 269, 278, 281, 282, 283, 328,
    stage::STRAWTARGET};

inline constexpr std::array<ReactionGroup, 3> kGroups = {{
    {&kBurnUp, kBurnPartners},
    {&kBurnUpCoin, kind_programs::kCoinCarriers},
    {&kOilBurnsAway, kind_programs::kOilBarrels},
}};

}  // namespace veldra::burn_up_kind
