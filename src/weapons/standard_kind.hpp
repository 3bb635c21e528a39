#pragma once
// The standard kind (WM): the weapon ends at its first kill and leaves blood
// and flying body parts where the enemy was, 100 points. The same table drops
// the coin carriers' coin, sets off the oil barrel and breaks the target.
#include <array>

#include "stage/objects.hpp"
#include "weapons/kind_table.hpp"

namespace veldra::standard_kind {

using namespace steps;

inline constexpr std::array kStandard = {destroy_weapon(), create(stage::ENEMYBLOODSPLATTER, At::Target),
                                         create(stage::BODYPARTS, At::Target), destroy_target(),
                                         add_score(kKillScore)};
inline constexpr std::array kNoRemains = {destroy_weapon(), destroy_target(), add_score(kKillScore)};
// The coin appears where the weapon was, before the blood.
inline constexpr std::array kCoin = {destroy_weapon(),
                                     create(obj::COINONE, At::Weapon),
                                     create(stage::ENEMYBLOODSPLATTER, At::Target),
                                     create(stage::BODYPARTS, At::Target),
                                     destroy_target(),
                                     add_score(kKillScore)};
inline constexpr std::array kOil = {destroy_weapon(), create(stage::EXPLODETOALL, At::Target),
                                    create(stage::BODYPARTS, At::Target), destroy_target(), add_score(kKillScore)};
inline constexpr std::array kTarget = {destroy_target(), destroy_weapon(),
                                       create(stage::PURPLEEXPLODETOENEMY, At::Target), add_score(kKillScore)};

inline constexpr Program kStandardKill{"standard", kStandard};
inline constexpr Program kKillWithoutRemains{"no remains", kNoRemains};
inline constexpr Program kCoinKill{"coin", kCoin};
inline constexpr Program kOilBarrel{"oil barrel", kOil};
inline constexpr Program kBreakableTarget{"breakable target", kTarget};

inline constexpr std::array<int, 93> kStandardPartners = {
    149, 150, 151, 155, 157, 158, 160, 161, 162, 164, 165, 166, 167, 168, 169, 170, 172, 173, 174,
    175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 186, 187, 188, 189, 190, 191, 192, 193, 198,
    199, 200, 203, 204, 205, 207, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 225, 226,
    227, 229, 230, 231, 232, 233, 234, 235, 236, 237, 240, 241, 244, 245, 252, 253, 254, 255, 256,
    257, 258, 262, 263, 265, 266, 267, 269, 270, 278, 279, 280, 281, 282, 283, 328, 329};
inline constexpr std::array<int, 10> kNoRemainsPartners = {163, 171, 206, 228, 242, 246, 247, 248, 251, 268};
// SPOOKY and VAMPIERE carry a coin under this kind alone.
inline constexpr std::array<int, 9> kCoinPartners = {159, 185, 202, 221, 222, 223, 224, 238, 261};
inline constexpr std::array<int, 1> kOilPartners = {stage::OILDEBARREL};
inline constexpr std::array<int, 1> kTargetPartners = {stage::STRAWTARGET};

inline constexpr std::array<ReactionGroup, 5> kGroups = {{
    {&kStandardKill, kStandardPartners},
    {&kKillWithoutRemains, kNoRemainsPartners},
    {&kCoinKill, kCoinPartners},
    {&kOilBarrel, kOilPartners},
    {&kBreakableTarget, kTargetPartners},
}};

}  // namespace veldra::standard_kind
