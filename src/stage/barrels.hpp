#pragma once
// The oil and chemical barrels and the TNT bomb.
#include "engine/world.hpp"

namespace veldra::stage {

void install_barrels(Assets& assets);

}  // namespace veldra::stage
