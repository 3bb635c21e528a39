/*
 * Fills one shared Assets with the boss content, one installer per boss or group, plus those for
 * boss deaths, the throne scene and the sequences no fight starts. The handlers they register run
 * later, once instances exist in a scene.
 */
#include "app/subsystems.hpp"
#include "bosses/ancient_tribesman.hpp"
#include "bosses/blind_ice_man.hpp"
#include "bosses/boss_deaths.hpp"
#include "bosses/boss_sequences.hpp"
#include "bosses/cadabar.hpp"
#include "bosses/chief_mole.hpp"
#include "bosses/creepers.hpp"
#include "bosses/dark_ogre.hpp"
#include "bosses/darkwater_serpent.hpp"
#include "bosses/dungeon_beast.hpp"
#include "bosses/kah.hpp"
#include "bosses/lord_of_the_frost.hpp"
#include "bosses/man_of_blue_fire.hpp"
#include "bosses/rider_horde.hpp"
#include "bosses/sea_beast.hpp"
#include "bosses/sea_king.hpp"
#include "bosses/throne_scene.hpp"
#include "bosses/wind_god.hpp"

namespace veldra {

void install_bosses(Assets& assets) {
  boss::install_boss_deaths(assets);
  boss::install_dark_ogre(assets);
  boss::install_rider_horde(assets);
  // Also defines GREENFIREBALL, which the ACIDBALLS sequence throws as well, so this call serves
  // more than the beast's own fight.
  boss::install_dungeon_beast(assets);
  boss::install_blind_ice_man(assets);
  boss::install_ancient_tribesman(assets);
  boss::install_man_of_blue_fire(assets);
  boss::install_lord_of_the_frost(assets);
  boss::install_darkwater_serpent(assets);
  boss::install_wind_god(assets);
  boss::install_sea_king(assets);
  boss::install_cadabar(assets);
  boss::install_kah(assets);
  boss::install_sea_beast(assets);
  boss::install_creepers(assets);
  boss::install_chief_mole(assets);
  boss::install_throne_scene(assets);
  // Its timelines share one numbering with the fights' own, such as 29, 38 and 39, so a new
  // sequence needs an unused number.
  boss::install_boss_sequences(assets);
}

}  // namespace veldra
