/*
 * Registers the floors first, then the stage elements, in one Assets.
 */
#include "app/subsystems.hpp"
#include "stage/floors.hpp"
#include "stage/stage_elements.hpp"

namespace veldra {

void install_stage(Assets& assets) {
  install_floors(assets);
  install_stage_elements(assets);
}

}  // namespace veldra
