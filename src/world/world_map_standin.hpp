#pragma once
// The world map's stand-in until the map itself is built: the scene
// LANDSOFVELDRA holds it. It shows the map's name, and any button goes on to
// PRESENTS, so a won boss fight never ends on a black screen with no way on.
// The story scene CUTSCENEFUTURE holds a stand-in of the same kind until its
// story is told: it names the scene, and any button goes on to the world map.
#include "engine/world.hpp"

namespace veldra {

inline constexpr const char* kWorldMapTitle = "THE LANDS OF VELDRA";
inline constexpr const char* kFutureCityCaption = "THE CITY OF THE FUTURE";

void install_world_map_standin(Assets& assets);

}  // namespace veldra
