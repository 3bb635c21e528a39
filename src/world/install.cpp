#include "app/subsystems.hpp"
#include "world/loader_next_level.hpp"
#include "world/stage_exits.hpp"
#include "world/stage_table.hpp"
#include "world/title_cards.hpp"
#include "world/unlock_items.hpp"
#include "world/world_map_standin.hpp"

namespace veldra {

void install_world_map(Assets& assets) {
  install_unlock_items(assets);
  install_loader_next_level(assets);
  install_world_map_standin(assets);
  install_stage_table(assets);
  install_title_cards(assets);
  install_stage_exits(assets);
}

}  // namespace veldra
