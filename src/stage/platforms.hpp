#pragma once
#include "engine/world.hpp"

namespace veldra {

// The moving platforms: two that turn on markers, three that move
// vertically and the raft that the warriors start by touching it.
void install_platforms(Assets& assets);

}  // namespace veldra
