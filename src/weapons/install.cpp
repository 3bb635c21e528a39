#include "app/subsystems.hpp"
#include "weapons/freezing.hpp"
#include "weapons/props.hpp"
#include "weapons/thrown_rows.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {

void install_weapons(Assets& assets) {
  install_weapon_kinds(assets);
  install_thrown_weapons(assets);
  install_freezing(assets);
  install_props(assets);
}

}  // namespace veldra
