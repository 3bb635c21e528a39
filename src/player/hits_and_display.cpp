/*
 * Single entry point that passes the same asset tables to the installer of each hit, death, combo,
 * display, coin, item and checkpoint part in turn.
 */
#include "player/hits_and_display.hpp"

#include "player/checkpoint.hpp"
#include "player/coins.hpp"
#include "player/combo.hpp"
#include "player/death.hpp"
#include "player/hud.hpp"
#include "player/hurt.hpp"
#include "player/items.hpp"

namespace veldra {

void install_hits_and_display(Assets& assets) {
  install_hurts(assets);
  install_death_and_restart(assets);
  install_combo(assets);
  install_hud(assets);
  install_coins(assets);
  install_items(assets);
  install_checkpoints(assets);
}

}  // namespace veldra
