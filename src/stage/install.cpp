#include "app/subsystems.hpp"

namespace veldra {

void install_stage(Assets& /*assets*/) {}

}  // namespace veldra
