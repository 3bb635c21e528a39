#pragma once
// A generated scene that loads the engine like a busy stage: walkers on
// floors between turn markers, firing shots and taking pickups.
#include "engine/world.hpp"

namespace veldra {

void install_stress_types(Assets& assets);
// Adds the scene STRESS, holding about `instances` instances in steady play.
void add_stress_scene(Assets& assets, int instances);

}  // namespace veldra
