// The stage tiles: the cursor's handlers read their rows; the stage-one
// tiles take their land's tint at their creation, the others keep their
// pictures' colours.
#include "world/stage_table.hpp"

namespace veldra {

namespace {

using namespace map;

void tile_create(Ctx& c) {
  c.self.image_blend = tile_row(c.self.type)->tint;
  c.self.image_alpha = 1;
}

}  // namespace

void install_stage_tiles(Assets& assets) {
  for (const TileRow& row : kTileRows) {
    TypeBuilder t = assets.types.define(row.number, row.name).sprite(row.sprite).depth(kTileDepth);
    if (row.tint != kNoTint) t.on(Ev::Create, tile_create);
  }
}

}  // namespace veldra
