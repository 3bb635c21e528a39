/*
 * Fills one Assets with the enemy types by calling an installer for each group in a fixed order,
 * starting with the enemy kinds.
 */
#include "app/subsystems.hpp"
#include "enemies/enemy_kinds.hpp"
#include "enemies/generic_templates.hpp"
#include "enemies/walkers.hpp"
#include "enemies/shots.hpp"
#include "enemies/cycle.hpp"
#include "enemies/shooters.hpp"
#include "enemies/series.hpp"
#include "enemies/kingdom_foes.hpp"
#include "enemies/chargers.hpp"
#include "enemies/fliers.hpp"

namespace veldra {

void install_enemies(Assets& assets) {
  install_enemy_kinds(assets);
  install_generic_templates(assets);
  install_walkers(assets);
  install_shots(assets);
  install_cycle(assets);
  install_shooters(assets);
  install_series(assets);
  install_kingdom_foes(assets);
  install_chargers(assets);
  install_transformers(assets);
  // PIRAHNACREATE releases BBITEL and BBITER, which the fliers' installer does not define itself.
  install_fliers(assets);
}

}  // namespace veldra
