#include "app/subsystems.hpp"
#include "bosses/boss_deaths.hpp"
#include "bosses/dark_ogre.hpp"
#include "bosses/dungeon_beast.hpp"
#include "bosses/rider_horde.hpp"
#include "bosses/cadabar.hpp"
#include "bosses/kah.hpp"
#include "bosses/sea_king.hpp"

namespace veldra {

void install_bosses(Assets& assets) {
  boss::install_boss_deaths(assets);
  boss::install_dark_ogre(assets);
  boss::install_rider_horde(assets);
  boss::install_dungeon_beast(assets);
  boss::install_sea_king(assets);
  boss::install_cadabar(assets);
  boss::install_kah(assets);
}

}  // namespace veldra
