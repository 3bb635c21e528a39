#include "app/subsystems.hpp"

namespace veldra {

void install_world_map(Assets& /*assets*/) {}

}  // namespace veldra
