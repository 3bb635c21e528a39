/*
 * Finds a family's row by object number and installs the three families together, so the handlers
 * need to know only their own type number.
 */
#include "world/stage_table.hpp"

#include <algorithm>
#include <iterator>

namespace veldra::map {

namespace {

template <typename Row, size_t N>
const Row* find_row(const Row (&rows)[N], int number) {
  const Row* r = std::ranges::find(rows, number, &Row::number);
  // The covers', tiles' and descriptions' handlers dereference this without a test, which holds
  // because their types are defined from these same rows.
  return r == std::end(rows) ? nullptr : r;
}

}  // namespace

const CoverRow* cover_row(int number) { return find_row(kCoverRows, number); }
const TileRow* tile_row(int number) { return find_row(kTileRows, number); }
const DescriptionRow* description_row(int number) { return find_row(kDescriptionRows, number); }

}  // namespace veldra::map

namespace veldra {

void install_stage_covers(Assets& assets);
void install_stage_tiles(Assets& assets);
void install_stage_descriptions(Assets& assets);

void install_stage_table(Assets& assets) {
  install_stage_covers(assets);
  install_stage_tiles(assets);
  install_stage_descriptions(assets);
}

}  // namespace veldra
