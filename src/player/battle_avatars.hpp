#pragma once
// The battle avatars: the foot warrior, the rider and their swing (rows in
// player/battle_rows.hpp), their landings and pickups, the trades of blows
// with the battle's enemies and the way out of the battle scene.
#include "engine/world.hpp"

namespace veldra {

// Defines the three forms and the swing's mark. Installed after the weapon
// kinds, which the mark takes its effect from.
void install_battle_avatars(Assets& assets);

}  // namespace veldra
