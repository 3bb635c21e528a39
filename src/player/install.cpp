/*
 * Hands the asset tables to the two player installers, body first.
 */
#include "app/subsystems.hpp"
#include "player/body.hpp"
#include "player/hits_and_display.hpp"

namespace veldra {

void install_player(Assets& assets) {
  install_body_and_warriors(assets);
  install_hits_and_display(assets);
}

}  // namespace veldra
