/*
 * Registers the types of the warrior select and of the two-player notice.
 */
#include "app/subsystems.hpp"
#include "select/two_player_notice.hpp"
#include "select/warrior_select.hpp"

namespace veldra {

void install_select(Assets& assets) {
  install_warrior_select(assets);
  install_two_player_notice(assets);
}

}  // namespace veldra
