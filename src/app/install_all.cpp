/*
 * Installs the subsystems into one Assets in a fixed order; make_game finalizes the type table
 * only afterwards.
 */
#include "app/subsystems.hpp"

namespace veldra {

void install_all(Assets& assets) {
  install_state(assets);
  install_player(assets);
  install_stage(assets);
  install_enemies(assets);
  install_weapons(assets);
  install_bosses(assets);
  install_world_map(assets);
  install_frontend(assets);
  install_select(assets);
  install_roster(assets);
}

}  // namespace veldra
