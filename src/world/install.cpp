#include "app/subsystems.hpp"
#include "world/unlock_items.hpp"

namespace veldra {

void install_world_map(Assets& assets) { install_unlock_items(assets); }

}  // namespace veldra
