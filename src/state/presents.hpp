#pragma once
// The start-up scene PRESENTS: its start code is the game state's constructor.
#include "engine/world.hpp"

namespace veldra {

// Every global back to its start value (the score is kept: only the continue
// screen clears it), then on to the scene the file names in its
// `next_scene` property, else the next scene in order.
void presents_start(World& w, const SceneDef& scene);

}  // namespace veldra
