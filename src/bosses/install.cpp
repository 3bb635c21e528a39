#include "app/subsystems.hpp"
#include "bosses/boss_deaths.hpp"
#include "bosses/dark_ogre.hpp"
#include "bosses/dungeon_beast.hpp"
#include "bosses/rider_horde.hpp"
#include "bosses/darkwater_serpent.hpp"
#include "bosses/wind_god.hpp"
#include "bosses/creepers.hpp"
#include "bosses/sea_beast.hpp"

namespace veldra {

void install_bosses(Assets& assets) {
  boss::install_boss_deaths(assets);
  boss::install_dark_ogre(assets);
  boss::install_rider_horde(assets);
  boss::install_dungeon_beast(assets);
  boss::install_darkwater_serpent(assets);
  boss::install_wind_god(assets);
  boss::install_sea_beast(assets);
  boss::install_creepers(assets);
}

}  // namespace veldra
