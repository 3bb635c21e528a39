#include "app/subsystems.hpp"

namespace veldra {

void install_roster(Assets& /*assets*/) {}

}  // namespace veldra
