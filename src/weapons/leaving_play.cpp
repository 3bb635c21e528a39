#include "weapons/leaving_play.hpp"

namespace veldra {

namespace {
void leaves(Ctx& c) { c.w.destroy(c.self); }
}  // namespace

void plays_disappears(Ctx& c) { c.w.sound.play("DISAPPEARS"); }

TypeBuilder& goes_out_of_play(TypeBuilder& t) {
  return t.on(outside_view_event(0), leaves)
      .on(outside_view_event(1), leaves)
      .on(Ev::Boundary, leaves)
      .on(Ev::OutsideScene, leaves);
}

}  // namespace veldra
