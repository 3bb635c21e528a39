#pragma once
#include "engine/world.hpp"

namespace veldra {

// The player body, the warrior index table and the warriors' movement.
void install_body_and_warriors(Assets& assets);

}  // namespace veldra
