#pragma once
// The bubble kind (WMBUBBLEUP): the target becomes, in place, a rising
// bubble, and the weapon is spent; nothing is scored. The coin carriers drop
// their coin first; the oil barrel and the breakable target are bubbled like
// enemies, and a TNT crate is passed.
#include <array>

#include "stage/objects.hpp"
#include "weapons/kind_programs.hpp"

namespace veldra::bubble_kind {

using namespace steps;

inline constexpr std::array kBubble = {change_target(stage::BUBBLEUP), destroy_weapon()};
inline constexpr std::array kCoin = {create(obj::COINONE, At::Weapon), change_target(stage::BUBBLEUP),
                                     destroy_weapon()};

inline constexpr Program kBubbleUp{"bubble", kBubble};
inline constexpr Program kBubbleUpCoin{"bubble coin", kCoin};

inline constexpr std::array<int, 100> kBubblePartners = {
    149, 150, 151, 155, 157, 158, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175,
    176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 198, 199, 200, 204,
    205, 206, 207, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 225, 226, 227, 228, 229, 230, 231, 232,
    233, 234, 235, 236, 237, 240, 241, 242, 244, 245, 246, 247, 248, 251, 252, 253, 254, 255, 257, 258, 263, 266,
    267, 268, 269, 278, 279, 280, 281, 282, 283, 328, stage::OILDEBARREL, stage::STRAWTARGET};

inline constexpr std::array<ReactionGroup, 2> kGroups = {{
    {&kBubbleUp, kBubblePartners},
    {&kBubbleUpCoin, kind_programs::kCoinCarriers},
}};

}  // namespace veldra::bubble_kind
