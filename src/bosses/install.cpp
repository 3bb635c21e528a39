#include "app/subsystems.hpp"
#include "bosses/boss_deaths.hpp"
#include "bosses/dark_ogre.hpp"

namespace veldra {

void install_bosses(Assets& assets) {
  boss::install_boss_deaths(assets);
  boss::install_dark_ogre(assets);
}

}  // namespace veldra
