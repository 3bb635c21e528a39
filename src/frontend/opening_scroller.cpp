#include "frontend/opening_scroller.hpp"

#include "frontend/objects.hpp"

namespace veldra {

namespace {

void scroller_create(Ctx& c) {
  c.self.set_hspeed(kScrollSpeed);
  c.w.create(obj::INTROTHUND, 0, 0);
  c.self.alarm[0] = kTitleAfter;
  c.self.alarm[1] = kPhoenixAfter;
}
void scroller_to_title(Ctx& c) { c.w.goto_scene("INTRO"); }
void scroller_releases_phoenix(Ctx& c) {
  c.self.set_hspeed(0);
  c.w.create(obj::PHOENXBIRDINTRO, kPhoenixX, kPhoenixY);
}

void thunder_create(Ctx& c) { c.w.timeline_start(c.self, "THUNDERLINE", true); }

void phoenix_create(Ctx& c) {
  c.w.burst(BurstKind::Smoke, BurstSize::Small, bgr(187, 250, 118), c.self.x, c.self.y, true);
  c.self.set_motion(135, 24);
  c.w.sound.play("PHOEX");
}

// Only the first backdrop variant exists: its layers, without the other
// variant's waterfall.
void backdrop_create(Ctx& c) {
  if (c.g.altintro != 0) return;
  c.w.for_each(obj::ATLANWATERFALL, [&](Instance& f) { c.w.destroy(f); });
  c.w.backgrounds[0].visible = true;
  c.w.backgrounds[1].visible = false;
  c.w.backgrounds[2].visible = true;
}

}  // namespace

void install_opening(Assets& assets) {
  Registry& r = assets.types;
  r.define(obj::INTROMOVE, "INTROMOVE")
      .visible(false)
      .on(Ev::Create, scroller_create)
      .alarm(0, scroller_to_title)
      .alarm(1, scroller_releases_phoenix);
  r.define(obj::INTROTHUND, "INTROTHUND").visible(false).on(Ev::Create, thunder_create);
  // Nothing stops it: once it has left the scene wholly it is gone, so an
  // opening or title left running keeps no bird flying off for ever.
  r.define(obj::PHOENXBIRDINTRO, "PHOENXBIRDINTRO")
      .sprite("phoenxbirdintro")
      .depth(-100)
      .on(Ev::Create, phoenix_create)
      .on(Ev::OutsideScene, destroy_self);
  r.define(obj::VICTORBACKCHANGE, "VICTORBACKCHANGE").visible(false).on(Ev::Create, backdrop_create);
  r.define(obj::ATLANWATERFALL, "ATLANWATERFALL").sprite("atlanwaterfall");
}

}  // namespace veldra
