#pragma once
// The continue screen's stand-in: it asks "CONTINUE?" and any button goes on
// to PRESENTS, so a game over with a continue in stock never ends on a black
// screen with no way out.
#include "engine/world.hpp"

namespace veldra {

void install_continue_standin(Assets& assets);

}  // namespace veldra
