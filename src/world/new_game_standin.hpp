#pragma once
// Until the title's menu exists, PRESENTS goes straight to the world map and
// this stand-in does what the menu's new-game item will do: it opens the
// first Warhammer stage. It acts at scene start, after PRESENTS has reset the
// game state.
#include "engine/world.hpp"

namespace veldra {

void install_new_game_standin(Assets& assets);

}  // namespace veldra
