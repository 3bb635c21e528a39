#pragma once
// The second-series ground enemies: twenty-eight walkers of the later lands,
// four of them shooting, one laying eggs, one charging and one throwing
// skulls.
#include "engine/world.hpp"

namespace veldra {

void install_series(Assets& assets);

}  // namespace veldra
