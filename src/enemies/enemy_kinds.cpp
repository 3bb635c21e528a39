#include "enemies/enemy_kinds.hpp"

#include "enemies/objects.hpp"

namespace veldra {

void install_enemy_kinds(Assets& assets) {
  // The hurting kind has no handlers of its own: touching a member hurts the
  // player from the body's side. Hazards that hurt on touch (falling spikes,
  // most fire) are members of it too.
  assets.types.define(obj::ENEMYDUMMYHURT, "ENEMYDUMMYHURT");
  // The stomped kinds, for now without handlers of their own: the body
  // already treats their members (hurt from the side, stomped from above).
  assets.types.define(obj::ENEMYDUMMYGHOST, "ENEMYDUMMYGHOST");
  assets.types.define(obj::ENEMYDUMMYSM, "ENEMYDUMMYSM");
  assets.types.define(obj::ENEMYDUMMYLG, "ENEMYDUMMYLG");
  assets.types.define(obj::FROSTSTOMPTARGET, "FROSTSTOMPTARGET");
}

}  // namespace veldra
