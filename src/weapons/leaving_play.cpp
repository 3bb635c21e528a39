/*
 * Binds destroy_self to leaving views 0 and 1, the boundary and the scene, returning the builder
 * for further chaining.
 */
#include "weapons/leaving_play.hpp"

namespace veldra {

namespace {
}  // namespace

void plays_disappears(Ctx& c) { c.w.sound.play("DISAPPEARS"); }

TypeBuilder& goes_out_of_play(TypeBuilder& t) {
  return t.on(outside_view_event(0), destroy_self)
      .on(outside_view_event(1), destroy_self)
      .on(Ev::Boundary, destroy_self)
      .on(Ev::OutsideScene, destroy_self);
}

}  // namespace veldra
