#include "frontend/opening_props.hpp"

#include <utility>

namespace veldra {

namespace {

void prop_start(World& w, Instance& self, const OpeningProp& p) {
  double speed = p.speed;
  if (p.start == PropStart::BatFrame && w.rng.chance(2)) self.image_index = 3;
  if (p.start == PropStart::SinnerSpeed) speed = w.rng.chance(3) ? 8 : w.rng.chance(2) ? 9 : 6;
  self.set_motion(p.direction, speed);
}

template <size_t I>
void prop_create(Ctx& c) {
  prop_start(c.w, c.self, kOpeningProps[I]);
}

void silver_step(Ctx& c) {
  c.self.image_blend = bgr(192, 192, 192);
  c.self.image_alpha = 0.5;
}

void wraps(Ctx& c) { wrap_to_opposite_edge(c.w, c.self); }
void halts(Ctx& c) { c.self.set_motion(c.self.direction(), 0); }

// --- the dripper and its drips ---
void dripper_create(Ctx& c) { c.w.timeline_start(c.self, "DRIPPBLOOD", true); }

bool hangs_for_good(const Instance& drip) { return drip.alarm[0] <= 0 && drip.vspeed() == 0; }

// A delay of 0 never fires, so such a drip hangs at the dripper for good.
// Every one of them would hang on the same spot, one drawn over the other,
// and an idle title would gather them without end: a second one at a spot
// that already holds one goes at once, which looks the same.
void drip_create(Ctx& c) {
  c.self.alarm[0] = c.w.rng.range(0, kDripDelayMost);
  if (!hangs_for_good(c.self)) return;
  bool already = false;
  c.w.for_each(obj::BLOODDRIPPYOBJ, [&](Instance& other) {
    if (&other != &c.self && hangs_for_good(other) && other.x == c.self.x && other.y == c.self.y) already = true;
  });
  if (already) c.w.destroy(c.self);
}
void drip_falls(Ctx& c) { c.self.set_motion(270, kDripFall); }

}  // namespace

void wrap_to_opposite_edge(World& w, Instance& self) {
  const Box b = w.box_of(self);
  const double width = b.right - b.left;
  if (b.left >= w.scene_width())
    self.x -= w.scene_width() + width;
  else if (b.right <= 0)
    self.x += w.scene_width() + width;
  else
    return;
  w.sync(self);
}

void install_opening_props(Assets& assets) {
  Registry& r = assets.types;
  [&]<size_t... I>(std::index_sequence<I...>) {
    (
        [&] {
          const OpeningProp& p = kOpeningProps[I];
          TypeBuilder t = r.define(obj::kFirstOpeningProp + static_cast<int>(I), p.name).sprite(p.sprite).on(Ev::Create, prop_create<I>);
          if (p.silver) t.on(Ev::Step, silver_step);
          if (p.end == PropEnd::Wraps)
            t.on(Ev::OutsideScene, wraps);
          else
            t.collide(obj::INTROPROPSTOP, halts);
        }(),
        ...);
  }(std::make_index_sequence<kOpeningProps.size()>{});
  // Unseen; the rising figure halts where it first touches it.
  r.define(obj::INTROPROPSTOP, "INTROPROPSTOP").sprite("intropropstop").visible(false);

  r.define(obj::BLOODDRIPPER, "BLOODDRIPPER").sprite("blooddripper").on(Ev::Create, dripper_create).on(Ev::OutsideScene, destroy_self);
  r.define(obj::BLOODDRIPPYOBJ, "BLOODDRIPPYOBJ")
      .sprite("blooddrippyobj")
      .on(Ev::Create, drip_create)
      .alarm(0, drip_falls)
      .on(Ev::OutsideScene, destroy_self);
}

}  // namespace veldra
