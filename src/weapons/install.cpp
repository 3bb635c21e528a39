#include "app/subsystems.hpp"
#include "weapons/freezing.hpp"
#include "weapons/phoenix_balls.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {

void install_weapons(Assets& assets) {
  install_weapon_kinds(assets);
  install_phoenix_balls(assets);
  install_freezing(assets);
}

}  // namespace veldra
