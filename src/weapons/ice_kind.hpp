#pragma once
// The ice kind (WMICE): the enemy is replaced by a frozen block where it
// was, the weapon spent, 100 points; the block gives nothing more when the
// player shatters it. Seventeen die without a block, the coin carriers drop
// their coin instead of one, and two leave a bone by grey smoke besides.
#include <array>

#include "engine/draw.hpp"
#include "stage/objects.hpp"
#include "weapons/kind_programs.hpp"
#include "weapons/objects.hpp"
#include "weapons/standard_kind.hpp"

namespace veldra::ice_kind {

using namespace steps;

inline constexpr BurstLook kGreySmoke{BurstKind::RisingSmoke, BurstSize::Medium, bgr(192, 192, 192), true};

inline constexpr std::array kFreeze = {create(obj::ICEDENEMY, At::Target), destroy_target(), destroy_weapon(),
                                       add_score(kKillScore)};
inline constexpr std::array kCoin = {create(obj::COINONE, At::Weapon), destroy_target(), destroy_weapon(),
                                     add_score(kKillScore)};
inline constexpr std::array kBone = {create(obj::ICEDENEMY, At::Target), burst(At::Weapon, kGreySmoke),
                                     destroy_target(),                    create(stage::BONEPROPa, At::Weapon),
                                     add_score(kKillScore),               destroy_weapon()};

inline constexpr Program kFreezeKill{"freeze", kFreeze};
inline constexpr Program kIceCoinKill{"ice coin", kCoin};
inline constexpr Program kFreezeWithBone{"freeze with a bone", kBone};

inline constexpr std::array<int, 79> kFreezePartners = {
    150, 151, 155, 157, 158, 160, 161, 162, 164, 165, 166, 167, 168, 169, 170, 171, 172, 174, 175, 176, 177, 178,
    179, 180, 181, 182, 183, 184, 186, 187, 188, 189, 190, 191, 192, 193, 198, 199, 200, 204, 205, 206, 207, 215,
    216, 217, 218, 220, 225, 227, 228, 230, 231, 232, 233, 234, 235, 236, 240, 242, 246, 247, 248, 252, 253, 254,
    255, 257, 258, 262, 263, 266, 269, 278, 279, 280, 281, 282, 283};
// The breakable target goes the same way, with no effect.
inline constexpr std::array<int, 18> kNoBlockPartners = {149, 163, 173, 203, 210, 211, 212, 213, 214,
                                                         219, 226, 229, 237, 241, 251, 268, 328, stage::STRAWTARGET};
inline constexpr std::array<int, 2> kBonePartners = {244, 245};

inline constexpr std::array<ReactionGroup, 5> kGroups = {{
    {&kFreezeKill, kFreezePartners},
    // Target and weapon go in the other order here; nothing follows to tell.
    {&standard_kind::kKillWithoutRemains, kNoBlockPartners},
    {&kIceCoinKill, kind_programs::kCoinCarriers},
    {&kFreezeWithBone, kBonePartners},
    {&kind_programs::kOilExplodesAtWeapon, kind_programs::kOilBarrels},
}};

}  // namespace veldra::ice_kind
