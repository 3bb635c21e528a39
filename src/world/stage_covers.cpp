// The locked-tile covers: each decides once, as the map is entered, whether
// its stage is open.
#include "world/stage_table.hpp"

namespace veldra {

namespace {

using namespace map;

void cover_create(Ctx& c) {
  const CoverRow& row = *cover_row(c.self.type);
  if (row.tint != kNoTint) {
    c.self.image_blend = row.tint;
    c.self.image_alpha = 1;
  }
  if (row.random_frames > 0) {
    // One picture of several, held still.
    c.self.image_index = c.w.rng.range(0, row.random_frames - 1);
    c.self.image_speed = 0;
  }
  // Exactly 1 opens the stage; any other value keeps it locked.
  if (c.g.*row.flag == 1) {
    c.w.create(row.tile, c.self.x, c.self.y);
    c.w.destroy(c.self);
  }
}

}  // namespace

void install_stage_covers(Assets& assets) {
  for (const CoverRow& row : kCoverRows)
    assets.types.define(row.number, row.name).sprite(row.sprite).depth(kTileDepth).on(Ev::Create, cover_create);
}

}  // namespace veldra
