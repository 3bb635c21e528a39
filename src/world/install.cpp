/*
 * Gathers the world map's installers into one call that registers their types and timelines in the
 * given assets. The exit question has no call here because install_land_select installs it; adding
 * one would define its type twice.
 */
#include "app/subsystems.hpp"
#include "world/ending_slides.hpp"
#include "world/land_names.hpp"
#include "world/land_select.hpp"
#include "world/loader_next_level.hpp"
#include "world/new_game_standin.hpp"
#include "world/save_boxes.hpp"
#include "world/stage_exits.hpp"
#include "world/stage_table.hpp"
#include "world/story_cutscenes.hpp"
#include "world/title_cards.hpp"
#include "world/unlock_items.hpp"

namespace veldra {

void install_world_map(Assets& assets) {
  install_unlock_items(assets);
  install_loader_next_level(assets);
  install_stage_table(assets);
  install_land_select(assets);
  install_save_boxes(assets);
  install_land_names(assets);
  install_new_game_standin(assets);
  install_title_cards(assets);
  install_stage_exits(assets);
  install_ending_slides(assets);
  install_story_cutscenes(assets);
}

}  // namespace veldra
