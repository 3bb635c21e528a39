#pragma once
// The lands' tints on the world map: covers of a land's stages and its
// stage-one tile carry them (blue-green-red integers, given as red, green, blue).
#include "engine/draw.hpp"

namespace veldra::map {

inline constexpr int kNoTint = -1;  // the picture keeps its own colours

inline constexpr int kWarhammerTint = bgr(192, 192, 192);
inline constexpr int kForestTint = bgr(0, 128, 0);
inline constexpr int kIndustrialLightTint = bgr(128, 0, 255);
inline constexpr int kSacredGodsTint = bgr(203, 105, 107);
inline constexpr int kSandTombTint = bgr(54, 109, 97);
inline constexpr int kSandTombTileTint = bgr(55, 100, 102);  // the stage-one tile's own, not the covers'
inline constexpr int kSandsOfDoomTint = bgr(204, 200, 176);
inline constexpr int kDarkwatersTint = bgr(215, 255, 255);
inline constexpr int kIslandTint = bgr(108, 182, 255);
inline constexpr int kRiverOfBloodTint = bgr(128, 0, 0);
inline constexpr int kUndergroundTint = bgr(82, 99, 109);
inline constexpr int kBrimstoneTint = bgr(65, 61, 41);
inline constexpr int kStoneHeightsTint = bgr(162, 183, 191);
inline constexpr int kEmeraldNightsTint = bgr(128, 255, 0);
inline constexpr int kLostWorldTint = bgr(156, 168, 87);
inline constexpr int kColdmoonCavernsTint = bgr(146, 88, 167);
inline constexpr int kColdmoonTint = bgr(0, 128, 192);
inline constexpr int kColdWaterTint = bgr(202, 255, 255);
inline constexpr int kDarkthroneTint = bgr(64, 0, 128);
inline constexpr int kDraconanTint = bgr(64, 0, 128);

}  // namespace veldra::map
