#pragma once
// The telekinesis kind (WMTELEKINISES): kills nothing. The target is flung
// straight up at 28 (set, not added) and every thrown telekinesis star in the
// scene is taken out of play, the weapon itself when it is one. The coin
// carriers drop a coin at the weapon, again in every step of the overlap;
// the oil barrel and the breakable target are flung like enemies.
#include <array>

#include "stage/objects.hpp"
#include "weapons/kind_programs.hpp"
#include "weapons/objects.hpp"

namespace veldra::telekinesis_kind {

using namespace steps;

inline constexpr std::array kLift = {destroy_every(obj::WEAPONtelekinises), lift_target()};
inline constexpr std::array kCoin = {create(obj::COINONE, At::Weapon), destroy_every(obj::WEAPONtelekinises),
                                     lift_target()};

inline constexpr Program kLiftUp{"lift", kLift};
inline constexpr Program kLiftUpCoin{"lift coin", kCoin};

inline constexpr std::array<int, 98> kLiftPartners = {
    149, 150, 151, 155, 157, 158, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175,
    176, 177, 178, 179, 180, 181, 182, 183, 184, 186, 187, 188, 189, 190, 191, 192, 193, 198, 199, 200, 204, 205,
    206, 207, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 225, 226, 227, 228, 229, 230, 231, 232, 233,
    234, 235, 236, 237, 240, 241, 242, 244, 245, 246, 247, 248, 251, 252, 253, 254, 255, 257, 258, 263, 266, 268,
    269, 278, 279, 280, 281, 282, 283, 328, stage::OILDEBARREL, stage::STRAWTARGET};

inline constexpr std::array<ReactionGroup, 2> kGroups = {{
    {&kLiftUp, kLiftPartners},
    {&kLiftUpCoin, kind_programs::kCoinCarriers},
}};

}  // namespace veldra::telekinesis_kind
