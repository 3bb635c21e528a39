#pragma once
// The thrown weapons that vanish with a sound: they play DISAPPEARS when made
// and go when they lie wholly outside a shown view or reach the scene's edge.
// They also go once wholly outside the scene, which a weapon faster than its
// own width can reach without ever touching the edge.
#include "engine/world.hpp"

namespace veldra {

void plays_disappears(Ctx& c);
TypeBuilder& goes_out_of_play(TypeBuilder& t);

}  // namespace veldra
