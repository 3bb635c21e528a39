#pragma once
// Seven generic enemy templates that no scene places and nothing creates;
// they do what their handlers say, which with no sprite, object or path of
// their own comes to little.
#include "engine/world.hpp"

namespace veldra {

void install_generic_templates(Assets& assets);

}  // namespace veldra
