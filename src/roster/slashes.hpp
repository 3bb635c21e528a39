#pragma once
// The slash forms and marks of every warrior in the slash rows.
#include "engine/world.hpp"

namespace veldra {

// Defines every mark row, then every slash form row. Installed after the
// weapons, so a mark whose weapon kind is in the game counts as that kind.
void install_slashes(Assets& assets);

}  // namespace veldra
