#include "app/subsystems.hpp"
#include "roster/slashes.hpp"
#include "roster/stand_ins.hpp"

namespace veldra {

void install_roster(Assets& assets) {
  install_slashes(assets);
  install_stand_ins(assets);
}

}  // namespace veldra
