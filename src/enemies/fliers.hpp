#pragma once
// The fliers, path fliers, drifters and spawners (rows in flier_rows.hpp).
#include "engine/world.hpp"

namespace veldra {

void install_fliers(Assets& assets);

}  // namespace veldra
