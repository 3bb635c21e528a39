#pragma once
// The battle avatars as rows of the warrior and slash machinery: the foot
// warrior driven by the controller, the rider that rides right by itself and
// the swing of both, which turns into the rider.
#include "player/warrior_rows.hpp"
#include "roster/slash_rows.hpp"

namespace veldra {

inline constexpr int kNoSlash = -1;  // no slash form on this side
inline constexpr double kRideSpeed = 11.8;
inline constexpr int kTradeChance = 4;        // a trade of blows happens 1 step in 4 of contact
inline constexpr int kTradeRecoverSteps = 60;  // alarm 3 after a trade
inline constexpr int kTradeDamage = 10;        // to the engine's health
inline constexpr double kBodyPieceSpeed = 8;
inline constexpr double kBodyPieceDirection = 30;

inline constexpr std::string_view kSwingPicture = "mercbattleswingR";
inline constexpr std::string_view kRidePicture = "mercbattlewalkR";

// The foot warrior slashes only facing left; it has no throwing picture.
inline constexpr WarriorRow kWarhammerMercRow = {
    obj::WARHAMMERMERC, "WARHAMMERMERC",
    sprites_of_nine("mercbattleR", "mercbattleL", "mercbattleR", "mercbattlewalkL", "mercbattlewalkR",
                    "mercbattlejumpL", "mercbattlejumpR", "mercbattleL", "mercbattleR"),
    obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, 0, -40, 30, 20,
    kNoSlash, obj::CUTSCNMERCSLASH,
    0.6, 0.8, kRideSpeed, 8, 8, -14, -26, 6,
    false, false, true,
    WarriorKit::Battle, false,
};

// The rider always faces the way it rides: every picture of it is a right one.
inline constexpr WarriorRow kDarkthroneAutowalkRow = {
    obj::DARKTHRONEAUTOWALK, "DARKTHRONEAUTOWALK",
    sprites_of_nine(kRidePicture, kRidePicture, kRidePicture, kRidePicture, kRidePicture, "mercbattlejumpR",
                    "mercbattlejumpR", kRidePicture, kRidePicture),
    obj::WEAPONphoenixballR, obj::WEAPONphoenixballR, 0, -40, 30, 20,
    obj::CUTSCNMERCSLASH, obj::CUTSCNMERCSLASH,
    0.6, 0.8, kRideSpeed, 8, 8, -14, -26, 6,
    false, false, true,
    WarriorKit::Battle, true,
};

// The swing tears its foes apart: the kingdom's soldiers of the battle die by
// the gore kind alone.
inline constexpr MarkRow kStallionMarkRow = {obj::MERCSTALLIONSLASHR, "MERCSTALLIONSLASHR", "mercstallionmarkR",
                                             obj::WMBLOODGORE};

// The swing is the rider's child (see battle_avatars.cpp), so it carries the
// rider's trades of blows, its leaving of the scene and its timers.
inline constexpr SlashRow kBattleSwingRow = {obj::CUTSCNMERCSLASH, "CUTSCNMERCSLASH", kSwingPicture,
                                             obj::DARKTHRONEAUTOWALK, 1, obj::MERCSTALLIONSLASHR,
                                             obj::DARKTHRONEAUTOWALK};

}  // namespace veldra
