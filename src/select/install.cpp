#include "app/subsystems.hpp"

namespace veldra {

void install_select(Assets& /*assets*/) {}

}  // namespace veldra
