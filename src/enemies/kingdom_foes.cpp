/*
 * Registers two soldier types, giving each a sprite but no handlers, parent or collisions.
 */
#include "enemies/kingdom_foes.hpp"

#include "enemies/objects.hpp"

namespace veldra {

void install_kingdom_foes(Assets& assets) {
  assets.types.define(obj::KINGDOMFOE, "KINGDOMFOE").sprite("kingdomfoeL");
  assets.types.define(obj::KINGDOMFOETWO, "KINGDOMFOETWO").sprite("kingdomfoetwoL");
}

}  // namespace veldra
