#pragma once
// The map's chooser of saved games: a panel over the map listing the save
// folder's "*.sav" files. Up and down pick a file, A (pressed anew) loads it,
// B or Escape closes the panel. A file that is no sound save is refused with
// the loader's message and the map goes on as it was; while the panel is
// open the map's cursor waits.
#include "engine/world.hpp"

namespace veldra {

bool save_chooser_open(World& w);
void open_save_chooser(World& w);

void install_save_chooser(Assets& assets);

}  // namespace veldra
