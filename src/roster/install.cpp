#include "app/subsystems.hpp"
#include "roster/slashes.hpp"

namespace veldra {

void install_roster(Assets& assets) { install_slashes(assets); }

}  // namespace veldra
