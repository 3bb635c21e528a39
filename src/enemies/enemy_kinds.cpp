#include "enemies/enemy_kinds.hpp"

#include "enemies/objects.hpp"

namespace veldra {

void install_enemy_kinds(Assets& assets) {
  // The hurting kind has no handlers of its own: touching a member hurts the
  // player from the body's side. Hazards that hurt on touch (falling spikes,
  // most fire) are members of it too.
  assets.types.define(obj::ENEMYDUMMYHURT, "ENEMYDUMMYHURT");
}

}  // namespace veldra
