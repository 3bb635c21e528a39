#pragma once
// Roster A: MERK and UREK to KEEPERALT, their slash forms and marks.
#include "engine/world.hpp"

namespace veldra {

// Defines every mark, then every warrior form and slash form of roster A.
// Installed after the weapons, so the marks count as the standard kind.
void install_roster_a(Assets& assets);

}  // namespace veldra
