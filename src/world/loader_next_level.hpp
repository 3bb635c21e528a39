#pragma once
// LOADERNEXTLEV: placed in a boss loader scene, it goes on to the scene that
// follows in the scene order (the boss scene) 300 steps after its creation.
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kLoaderWait = 300;

void install_loader_next_level(Assets& assets);

}  // namespace veldra
