#include "enemies/generic_templates.hpp"

#include "enemies/enemy_template.hpp"
#include "enemies/objects.hpp"
#include "stage/floor_objects.hpp"

namespace veldra {

namespace {

int key(const char* name) { return var_key(name); }

// Gravity g while nothing solid lies 1 px below, none otherwise; the fall is
// capped. (A flag `gravity0` that would pull upward is never set, so it is
// left out.)
void fall(World& w, Instance& s, double g) {
  constexpr double kFallCap = 12;
  s.gravity_direction = 270;
  s.gravity = w.place_free(s, s.x, s.y + 1) ? g : 0;
  if (s.vspeed() > kFallCap) s.set_vspeed(kFallCap);
}

void norm_create(Ctx& c) {
  c.self.set_var(key("guyht"), 0);
  enemy::set_walk(c.self, enemy::kRight, 6);
}
void left_at_12(Ctx& c) { enemy::set_walk(c.self, enemy::kLeft, 12); }
void largenorm_create(Ctx& c) {
  left_at_12(c);
  c.self.set_var(key("mega"), 0);
}
void climbers_create(Ctx& c) { c.self.set_var(key("jits"), 0); }

// The facing tests change to no sprite and the detections ask for no object,
// so the steps are only their falls.
void heavy_fall(Ctx& c) { fall(c.w, c.self, 0.5); }
void light_fall(Ctx& c) { fall(c.w, c.self, 0.2); }

}  // namespace

void install_generic_templates(Assets& assets) {
  Registry& r = assets.types;
  auto reversing = [](TypeBuilder b) {
    b.collide(obj::TURNLEFTMARK, enemy::reverse_at_mark).collide(obj::TURNRIGHTMARK, enemy::reverse_at_mark);
  };
  r.define(obj::APPEARENEMY, "APPEARENEMY");
  reversing(r.define(obj::NORM, "NORM").on(Ev::Create, norm_create));
  reversing(r.define(obj::LARGENORM, "LARGENORM").on(Ev::Create, largenorm_create).on(Ev::Step, heavy_fall));
  r.define(obj::STANDANDSHOOT, "STANDANDSHOOT").on(Ev::Step, heavy_fall);
  r.define(obj::ANGLESTANDANDSHOOT, "ANGLESTANDANDSHOOT").on(Ev::Step, heavy_fall);
  reversing(r.define(obj::FLOATER, "FLOATER").on(Ev::Create, left_at_12).on(Ev::Step, light_fall));
  r.define(obj::CLIMBERS, "CLIMBERS").on(Ev::Create, climbers_create);
}

}  // namespace veldra
