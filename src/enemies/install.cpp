#include "app/subsystems.hpp"
#include "enemies/enemy_kinds.hpp"

namespace veldra {

void install_enemies(Assets& assets) { install_enemy_kinds(assets); }

}  // namespace veldra
