#include "app/subsystems.hpp"
#include "weapons/phoenix_balls.hpp"

namespace veldra {

void install_weapons(Assets& assets) { install_phoenix_balls(assets); }

}  // namespace veldra
