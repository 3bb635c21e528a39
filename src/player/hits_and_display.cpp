#include "player/hits_and_display.hpp"

namespace veldra {

void install_hits_and_display(Assets& /*assets*/) {}

}  // namespace veldra
