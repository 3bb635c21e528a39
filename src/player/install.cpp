#include "app/subsystems.hpp"

namespace veldra {

void install_player(Assets& /*assets*/) {}

}  // namespace veldra
