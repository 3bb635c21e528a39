#include "app/subsystems.hpp"
#include "weapons/freezing.hpp"
#include "weapons/phoenix_balls.hpp"
#include "weapons/props.hpp"
#include "weapons/stand_ins.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {

void install_weapons(Assets& assets) {
  install_weapon_kinds(assets);
  install_phoenix_balls(assets);
  install_freezing(assets);
  install_weapon_stand_ins(assets);
  install_props(assets);
}

}  // namespace veldra
