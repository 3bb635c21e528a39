#pragma once
// The start-up scene PRESENTS: its start code is the game state's constructor.
#include "engine/world.hpp"

namespace veldra {

// Every global that the start code sets back to its start value (the others,
// and the score, are kept: only the continue screen clears the score), then on
// to the next scene in order: the maker's splash.
void presents_start(World& w, const SceneDef& scene);

}  // namespace veldra
