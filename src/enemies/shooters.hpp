#pragma once
// The shooters, the trail layer and the throwers (rows in shooter_rows.hpp).
#include "engine/world.hpp"

namespace veldra {

void install_shooters(Assets& assets);

}  // namespace veldra
