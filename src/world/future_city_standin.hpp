#pragma once
// The story scene CUTSCENEFUTURE's stand-in until its story is told: it names
// the scene, and any button goes on to the world map, so the won fight before
// it never ends on a black screen with no way on.
#include "engine/world.hpp"

namespace veldra {

inline constexpr const char* kFutureCityCaption = "THE CITY OF THE FUTURE";

void install_future_city_standin(Assets& assets);

}  // namespace veldra
