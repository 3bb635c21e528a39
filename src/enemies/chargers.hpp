#pragma once
// The chargers (rows in charger_rows.hpp) and the transformers.
#include "engine/world.hpp"

namespace veldra {

void install_chargers(Assets& assets);
void install_transformers(Assets& assets);

}  // namespace veldra
