#pragma once
// The objects every boss death uses: the death controller BOSSDEADQUEU and
// the growl RANDOMGROWL.
#include "engine/world.hpp"

namespace veldra::boss {

// Steps from a boss's death to the world map.
inline constexpr int kDeathWait = 300;
inline constexpr const char* kWorldMapScene = "LANDSOFVELDRA";

void install_boss_deaths(Assets& assets);

}  // namespace veldra::boss
