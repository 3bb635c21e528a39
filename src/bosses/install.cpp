#include "app/subsystems.hpp"
#include "bosses/boss_deaths.hpp"

namespace veldra {

void install_bosses(Assets& assets) {
  boss::install_boss_deaths(assets);
}

}  // namespace veldra
