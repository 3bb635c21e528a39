#pragma once
// LANDNAMES: placed once on the world map, it writes each land's name on its
// island, just above the land's first spot (its cover, or the tile that
// replaced it), so the map reads at a glance.
#include "engine/world.hpp"

namespace veldra {

struct LandName {
  int first_cover;  // the land's first spot: this cover or its tile
  const char* name;
};

void install_land_names(Assets& assets);

}  // namespace veldra
