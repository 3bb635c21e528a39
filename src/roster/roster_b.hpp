#pragma once
// Roster B: RAVENFELL to DONVINCHIALT, their slash forms and marks.
#include "engine/world.hpp"

namespace veldra {

// Defines every mark, then every warrior form and slash form of roster B.
// Installed after the weapons, so the marks count as the standard kind.
void install_roster_b(Assets& assets);

}  // namespace veldra
