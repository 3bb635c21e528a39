#pragma once
// The all-levels switch: two invisible controllers that give the cheat flag
// `alllev` its effect. CHEATALLLEV, while the flag is 1, opens the on-set at
// every end step, so nothing can lock a stage again. CHEATALLLEVOFF turns
// the flag off at its creation and, while it stays 0, locks the off-set at
// every end step. Neither is persistent: the switch-off ends with the room
// that made it, or it would lock again every stage that later play opens.
#include "engine/world.hpp"

namespace veldra {

void install_all_levels_switch(Assets& assets);

}  // namespace veldra
