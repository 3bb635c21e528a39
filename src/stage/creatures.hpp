#pragma once
#include "engine/world.hpp"

namespace veldra {

// The rideable turtle and moon dinosaur, the decor fish and the dark druid.
void install_creatures(Assets& assets);

}  // namespace veldra
