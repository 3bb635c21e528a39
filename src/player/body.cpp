#include "player/body.hpp"

namespace veldra {

void install_body_and_warriors(Assets& /*assets*/) {}

}  // namespace veldra
