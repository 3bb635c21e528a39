#include "weapons/phoenix_balls.hpp"

namespace veldra {

namespace {

void ball_create(Ctx& c) { c.w.sound.play("LAZER"); }
void ball_step(Ctx& c) { c.w.burst(BurstKind::Smoke, BurstSize::Medium, bgr(255, 255, 128), c.self.x, c.self.y, true); }

}  // namespace

void install_phoenix_balls(Assets& assets) {
  TypeBuilder ball = assets.types.define(obj::WEAPONphoenixballR, "WEAPONphoenixballR");
  // The balls are weapons of the standard kind, like the slash marks: the
  // warrior's two attacks kill alike.
  if (assets.types.defined(obj::WM)) ball.parent(obj::WM);
  ball.sprite("phoenixballR")
      .on(Ev::Create, ball_create)
      .on(Ev::Step, ball_step)
      .on(outside_view_event(0), destroy_self)
      .on(Ev::Boundary, destroy_self)
      // A ball can pass the edge between two steps without touching it, and a
      // scene may have no view 0: wholly outside the scene, it is gone as well.
      .on(Ev::OutsideScene, destroy_self);
  // The left twin has no handlers of its own: it behaves as the right one mirrored.
  assets.types.define(obj::WEAPONphoenixballL, "WEAPONphoenixballL")
      .parent(obj::WEAPONphoenixballR)
      .sprite("phoenixballL");
}

}  // namespace veldra
