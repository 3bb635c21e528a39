#pragma once
// The objects every boss death uses: the death controller BOSSDEADQUEU and
// the growl RANDOMGROWL.
#include "engine/world.hpp"

namespace veldra::boss {

// Steps from a boss's death to the world map.
inline constexpr int kDeathWait = 300;
inline constexpr const char* kWorldMapScene = "LANDSOFVELDRA";

void install_boss_deaths(Assets& assets);

// Every death controller calls off the restarts of a death in its wait, at
// its creation and in every step, so that a won fight is never replayed.
void call_off_restarts(World& w);

}  // namespace veldra::boss
