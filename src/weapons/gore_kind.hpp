#pragma once
// The gore kind (WMBLOODGORE): the enemy is torn apart where the weapon
// strikes, four pieces and blood flung from the weapon with a death scream,
// the weapon spent, 100 points. The crow and the coin carriers die without
// the scream; fourteen vanish in a smoke burst, the kingdom's soldiers among
// them, whom no other kind kills.
#include <array>

#include "engine/draw.hpp"
#include "stage/objects.hpp"
#include "weapons/kind_programs.hpp"
#include "weapons/standard_kind.hpp"

namespace veldra::gore_kind {

using namespace steps;

inline constexpr double kPieceSpeed = 6;
inline constexpr BurstLook kGreenSmoke{BurstKind::Smoke, BurstSize::Medium, bgr(128, 255, 0), true};
inline constexpr BurstLook kVioletSmoke{BurstKind::Smoke, BurstSize::Medium, bgr(128, 0, 255), true};

// The pieces and the blood start at the weapon, the scream at the room's origin.
inline constexpr std::array kScream = {Step{Op::Create, At::Origin, stage::DEATHSCREAM}};
inline constexpr std::array kThrow = {create_moving(stage::BODYPIECEONE, kPieceSpeed, 160),
                                      create_moving(stage::BODYPIECETHREE, kPieceSpeed, 180),
                                      create_moving(stage::BODYPIECETWO, kPieceSpeed, 340),
                                      create_moving(stage::BODYPIECEFOUR, kPieceSpeed, 340),
                                      create(stage::ENEMYBLOODSPLATTER, At::Weapon)};
inline constexpr std::array kCoinFirst = {create(obj::COINONE, At::Weapon)};
inline constexpr std::array kSpent = {destroy_weapon()};
inline constexpr std::array kKill = {destroy_target(), add_score(kKillScore)};
inline constexpr auto kGore = join(kSpent, kScream, kThrow, kKill);
inline constexpr auto kSilentGore = join(kSpent, kThrow, kKill);
inline constexpr auto kCoin = join(kCoinFirst, kSpent, kThrow, kKill);
inline constexpr std::array kGreenBurst = {destroy_weapon(), burst(At::Weapon, kGreenSmoke), destroy_target(),
                                           add_score(kKillScore)};
inline constexpr std::array kVioletBurst = {destroy_weapon(), burst(At::Weapon, kVioletSmoke), destroy_target(),
                                            add_score(kKillScore)};
// Spent on it, so one contact makes one explosion.
inline constexpr std::array kOil = {destroy_weapon(), create(stage::EXPLODETOENEMY, At::Weapon)};

inline constexpr Program kGoreKill{"gore", kGore};
inline constexpr Program kSilentGoreKill{"silent gore", kSilentGore};
inline constexpr Program kGoreCoinKill{"gore coin", kCoin};
inline constexpr Program kGreenBurstKill{"green burst", kGreenBurst};
inline constexpr Program kVioletBurstKill{"violet burst", kVioletBurst};
inline constexpr Program kOilSpentAtWeapon{"oil barrel, spent on it", kOil};

inline constexpr std::array<int, 88> kGorePartners = {
    150, 151, 155, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175,
    176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 198, 199, 200, 203,
    204, 205, 207, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 225, 226, 227, 229, 230, 231, 232, 233,
    234, 235, 236, 237, 240, 241, 242, 244, 245, 251, 252, 253, 254, 255, 257, 258, 262, 263, 266, 267, 269, 328};
inline constexpr std::array<int, 1> kSilentPartners = {149};
inline constexpr std::array<int, 13> kGreenPartners = {206, 228, 246, 247, 248, 278, 279,
                                                       280, 281, 282, 283, 1788, 1789};
inline constexpr std::array<int, 1> kVioletPartners = {268};

inline constexpr std::array<ReactionGroup, 7> kGroups = {{
    {&kGoreKill, kGorePartners},
    {&kSilentGoreKill, kSilentPartners},
    {&kGoreCoinKill, kind_programs::kCoinCarriers},
    {&kGreenBurstKill, kGreenPartners},
    {&kVioletBurstKill, kVioletPartners},
    {&kOilSpentAtWeapon, kind_programs::kOilBarrels},
    {&standard_kind::kBreakableTarget, standard_kind::kTargetPartners},
}};

}  // namespace veldra::gore_kind
