#pragma once
// The world map's stage table: the covers, tiles and stage descriptions, each
// family one set of handlers over its rows.
#include "engine/world.hpp"
#include "world/cover_rows.hpp"
#include "world/description_rows.hpp"
#include "world/tile_rows.hpp"

namespace veldra::map {

// The row of an object of the family; nullptr for any other number.
const CoverRow* cover_row(int number);
const TileRow* tile_row(int number);
const DescriptionRow* description_row(int number);

inline constexpr double kTileDepth = 10;  // covers and tiles, under the cursor and the boxes

inline constexpr int kDescriptionFont = 2;
inline constexpr int kDescriptionWhite = 16777215;
inline constexpr double kDescriptionCentreX = 320;  // from view 0's left edge
inline constexpr double kDescriptionY = 460;
inline constexpr double kFixedLineX = 220, kFixedLineY = 395, kPhoenixLineStep = 15;

}  // namespace veldra::map

namespace veldra {

void install_stage_table(Assets& assets);

}  // namespace veldra
