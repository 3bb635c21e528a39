#include "app/subsystems.hpp"

namespace veldra {

void install_bosses(Assets& /*assets*/) {}

}  // namespace veldra
