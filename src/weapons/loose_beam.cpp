#include "weapons/loose_beam.hpp"

#include "player/objects.hpp"
#include "weapons/loose_weapons.hpp"
#include "weapons/objects.hpp"

namespace veldra {

namespace {

using namespace light_beam;

void tint(Instance& self) {
  self.image_blend = kWhite;
  self.image_alpha = kAlpha;
}

void beam_create(Ctx& c) {
  show_view_one(c.w);
  c.w.sound.play("PHOEX");
  tint(c.self);
}

void beam_step(Ctx& c) {
  c.w.burst(BurstKind::Star, BurstSize::Medium, bgr(255, 254, 232), c.self.x, c.self.y, true);
  c.w.burst(BurstKind::Spark, BurstSize::Small, bgr(194, 239, 254), c.self.x, c.self.y, true);
  const double d = c.self.direction();
  if (d == 0 || d == 180) {
    c.w.set_sprite(c.self, d == 0 ? "phoenixlightR" : "phoenixlightL");
    c.self.image_speed = 1;
  }
  tint(c.self);
}

}  // namespace

void show_view_one(World& w) {
  View& one = w.views[1];
  if (!one.visible) {
    // Where view 0 stands now, at its port's rest position (a shake moves only view 0).
    one = w.views[0];
    one.port_x = w.g.defaultshake_x;
    one.port_y = w.g.defaultshake_y;
    // Every warrior form counts as the player body, whatever view 0 was told to follow.
    one.follow = obj::PLAYERDUMMY;
  }
  w.views[0].visible = false;
  one.visible = true;
  w.views[2].visible = false;
}

void install_light_beam(Assets& assets) {
  loose::define(assets, obj::WEAPONULTRA, "WEAPONULTRA", "phoenixlightR", 0)
      .on(Ev::Create, beam_create)
      .on(Ev::Step, beam_step);
}

}  // namespace veldra
