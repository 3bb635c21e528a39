#include "app/subsystems.hpp"
#include "bosses/boss_deaths.hpp"
#include "bosses/boss_sequences.hpp"
#include "bosses/chief_mole.hpp"
#include "bosses/dark_ogre.hpp"
#include "bosses/dungeon_beast.hpp"
#include "bosses/rider_horde.hpp"
#include "bosses/creepers.hpp"
#include "bosses/sea_beast.hpp"
#include "bosses/throne_scene.hpp"

namespace veldra {

void install_bosses(Assets& assets) {
  boss::install_boss_deaths(assets);
  boss::install_dark_ogre(assets);
  boss::install_rider_horde(assets);
  boss::install_dungeon_beast(assets);
  boss::install_sea_beast(assets);
  boss::install_creepers(assets);
  boss::install_chief_mole(assets);
  boss::install_throne_scene(assets);
  boss::install_boss_sequences(assets);
}

}  // namespace veldra
