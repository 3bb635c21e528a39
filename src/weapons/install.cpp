#include "app/subsystems.hpp"

namespace veldra {

void install_weapons(Assets& /*assets*/) {}

}  // namespace veldra
