/*
 * Gathers the stage's parts by running their installers one after another on the same Assets, so
 * types and timelines end up in shared tables. The music comes last, and restart_scene_music is
 * registered beside it.
 */
#include "stage/stage_elements.hpp"

#include "engine/world_snapshot.hpp"
#include "stage/backdrops.hpp"
#include "stage/barrels.hpp"
#include "stage/effects.hpp"
#include "stage/explosions.hpp"
#include "stage/fire.hpp"
#include "stage/gibs.hpp"
#include "stage/music.hpp"
#include "stage/props.hpp"
#include "stage/quakes.hpp"
#include "stage/thunder.hpp"
#include "stage/traps.hpp"

namespace veldra {

// Run once per Assets: the installers define types and timelines under fixed numbers.
void install_stage_elements(Assets& assets) {
  stage::install_effects(assets);
  stage::install_gibs(assets);
  stage::install_explosions(assets);
  stage::install_traps(assets);
  stage::install_fire(assets);
  stage::install_barrels(assets);
  stage::install_quakes(assets);
  stage::install_props(assets);
  stage::install_backdrops(assets);
  stage::install_thunder(assets);
  stage::install_music(assets);
  // After a load every sound is stopped; the loaded scene's controller starts its songs again.
  set_music_restarter(stage::restart_scene_music);
}

}  // namespace veldra
