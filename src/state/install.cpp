#include "app/subsystems.hpp"

namespace veldra {

void install_state(Assets& /*assets*/) {}

}  // namespace veldra
