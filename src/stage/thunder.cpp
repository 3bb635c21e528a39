#include "stage/thunder.hpp"

#include "stage/objects.hpp"

namespace veldra::stage {

void end_thunder_flashes(World& w) {
  w.for_each(THUNDERFLASH, [&](Instance& f) { w.destroy(f); });
}

namespace {

void flash_create(Ctx& c) { c.self.alarm[0] = 4; }

// One of the three flash images, rolled anew every frame (draw-only rolls).
void flash_draw(Ctx& c) {
  const char* image = "background32";
  if (c.w.draw_rng.chance(3))
    image = "background34";
  else if (c.w.draw_rng.chance(2))
    image = "background33";
  const View& v = c.w.views[0];
  c.w.draw.background(c.w.sprites().id(image), v.x, v.y, false, false);
}

void flash_on(Ctx& c) { c.w.create(THUNDERFLASH, 0, 0); }
void flash_off(Ctx& c) { end_thunder_flashes(c.w); }
void flash_off_and_again(Ctx& c) {
  end_thunder_flashes(c.w);
  c.self.timeline.position = 0;
}

}  // namespace

void install_thunder(Assets& assets) {
  assets.types.define(THUNDERFLASH, "THUNDERFLASH").depth(-9100).on(Ev::Create, flash_create).alarm(0, destroy_self).on(Ev::Draw, flash_draw);
  // Two quick flashes, then a longer one after a pause; the last moment
  // starts the cycle again.
  TimelineTable& t = assets.timelines;
  t.define(1, "THUNDERLINE");
  t.add_moment(1, 0, flash_on);
  t.add_moment(1, 3, flash_off);
  t.add_moment(1, 8, flash_on);
  t.add_moment(1, 10, flash_off);
  t.add_moment(1, 90, flash_on);
  t.add_moment(1, 94, flash_off_and_again);
}

}  // namespace veldra::stage
