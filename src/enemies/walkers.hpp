#pragma once
// The patrol walkers: fifty-five enemies that walk (three float) between the
// turn markers, each a child of its enemy kind.
#include "engine/world.hpp"

namespace veldra {

void install_walkers(Assets& assets);

}  // namespace veldra
