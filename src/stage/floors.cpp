#include "stage/floors.hpp"

namespace veldra {

void install_floors(Assets& /*assets*/) {}

}  // namespace veldra
