#include "app/subsystems.hpp"

namespace veldra {

void install_enemies(Assets& /*assets*/) {}

}  // namespace veldra
