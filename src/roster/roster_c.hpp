#pragma once
// Roster C: AREOS to DRACULADRAGON, their slash forms and marks.
#include "engine/world.hpp"

namespace veldra {

// Defines every mark, then every warrior form and slash form of roster C.
// Installed after the weapons, so the marks count as the standard kind.
void install_roster_c(Assets& assets);

}  // namespace veldra
