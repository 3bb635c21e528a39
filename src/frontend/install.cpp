#include "app/subsystems.hpp"

namespace veldra {

void install_frontend(Assets& /*assets*/) {}

}  // namespace veldra
