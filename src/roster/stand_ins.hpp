#pragma once
// The stand-in warriors (roster/stand_in_rows.hpp) and their slash forms.
#include "engine/world.hpp"

namespace veldra {

// Defines every stand-in warrior form and both of its slash forms.
void install_stand_ins(Assets& assets);

}  // namespace veldra
