#include "app/subsystems.hpp"
#include "weapons/freezing.hpp"
#include "weapons/loose_weapons.hpp"
#include "weapons/stand_ins.hpp"
#include "weapons/thrown_rows.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {

void install_weapons(Assets& assets) {
  install_weapon_kinds(assets);
  install_thrown_weapons(assets);
  install_loose_weapons(assets);
  install_freezing(assets);
  install_weapon_stand_ins(assets);
}

}  // namespace veldra
