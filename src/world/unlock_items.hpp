#pragma once
#include "engine/world.hpp"

namespace veldra {

// The pickups and spots that unlock secret warriors, as simple objects: the
// player body's handlers do the unlocking. The falling staff and sabre fall
// in and lie where they land.
void install_unlock_items(Assets& assets);

}  // namespace veldra
