#include "app/subsystems.hpp"
#include "frontend/continue_standin.hpp"

namespace veldra {

void install_frontend(Assets& assets) { install_continue_standin(assets); }

}  // namespace veldra
