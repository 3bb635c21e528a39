/*
 * Registers the weapon side of the game in one Assets object by running each part's installer in
 * turn. The kinds go in first, ahead of the thrown and loose weapons that derive from them.
 */
#include "app/subsystems.hpp"
#include "weapons/development_triggers.hpp"
#include "weapons/freezing.hpp"
#include "weapons/loose_weapons.hpp"
#include "weapons/phoenix_powers.hpp"
#include "weapons/phoenix_thunder.hpp"
#include "weapons/props.hpp"
#include "weapons/thrown_rows.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {

void install_weapons(Assets& assets) {
  install_weapon_kinds(assets);
  install_thrown_weapons(assets);
  install_loose_weapons(assets);
  install_freezing(assets);
  install_props(assets);
  install_phoenix_powers(assets);
  install_phoenix_thunders(assets);
  install_development_triggers(assets);
}

}  // namespace veldra
