#include "stage/stage_elements.hpp"

namespace veldra {

void install_stage_elements(Assets& /*assets*/) {}

}  // namespace veldra
