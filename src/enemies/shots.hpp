#pragma once
// The enemy shots and their three parents (rows in shot_rows.hpp).
#include "engine/world.hpp"

namespace veldra {

void install_shots(Assets& assets);

}  // namespace veldra
