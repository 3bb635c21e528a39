#include "weapons/stand_ins.hpp"

#include "weapons/leaving_play.hpp"
#include "weapons/objects.hpp"

namespace veldra {

void install_weapon_stand_ins(Assets& assets) {
  Registry& r = assets.types;
  // Nothing throws the star yet; the telekinesis kind's lifts take every one away.
  TypeBuilder star = r.define(obj::WEAPONtelekinises, "WEAPONtelekinises");
  goes_out_of_play(star.parent(obj::WMTELEKINISES).sprite("weapontelekinises").on(Ev::Create, plays_disappears));
}

}  // namespace veldra
