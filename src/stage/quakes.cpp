#include "stage/quakes.hpp"

#include "stage/effects.hpp"

namespace veldra::stage {

void end_quakes(World& w) {
  w.views[0].port_x = w.g.defaultshake_x;
  w.views[0].port_y = w.g.defaultshake_y;
  w.for_each(CONTROLQUAKE, [&](Instance& q) { w.destroy(q); });
}

namespace {

int doit_key() {
  static const int key = var_key("doit");
  return key;
}
int factor_key() {
  static const int key = var_key("factor");
  return key;
}

void shaker_create(Ctx& c) {
  c.self.set_var(doit_key(), 1);
  c.self.set_var(factor_key(), 8);
}

// A fresh offset each step: factor plus a real below twice the factor (8 to 24 px).
void shaker_step(Ctx& c) {
  if (c.self.var(doit_key()) != 1) return;
  const double factor = c.self.var(factor_key());
  c.w.views[0].port_x = factor + c.w.rng.real(2 * factor);
  c.w.views[0].port_y = factor + c.w.rng.real(2 * factor);
}

void maker_touched(Ctx& c) {
  c.w.create(QUAKES, c.self.x, c.self.y);
  c.w.destroy(c.self);
}

void quake_start(Ctx& c) {
  c.w.create(CONTROLQUAKE, c.self.x, c.self.y);
  c.w.sound.play("QUAKE");
  c.self.alarm[0] = 80;
}

void quake_over(Ctx& c) { end_quakes(c.w); }

void level_quake_start(Ctx& c) {
  // The rubble starts 480 px above the player; with no player in play yet
  // (placed before it, or between forms) the middle of view 0 stands in.
  const Instance* player = c.w.first(PLAYERDUMMY);
  const View& v = c.w.views[0];
  const double base_y = player ? player->y : v.y + v.h / 2;
  const int width = static_cast<int>(c.w.scene_width());
  for (int type : {ARUBBLE, BRUBBLE, CRUBBLE})
    for (int k = 0; k < 5; ++k) c.w.create_moving(type, c.w.rng.range(0, width), base_y - 480, 12, 270);
  c.w.create(CONTROLQUAKE, c.self.x, c.self.y);
  c.w.sound.play("QUAKE");
}

void level_quake_end(Ctx& c) { end_quakes(c.w); }

}  // namespace

void install_quakes(Assets& assets) {
  Registry& r = assets.types;
  r.define(CONTROLQUAKE, "CONTROLQUAKE").visible(false).on(Ev::Create, shaker_create).on(Ev::Step, shaker_step);
  r.define(QUAKEMAKER, "QUAKEMAKER").sprite("quakemaker").visible(false).collide(PLAYERDUMMY, maker_touched);
  r.define(QUAKES, "QUAKES").visible(false).on(Ev::Create, quake_start).alarm(0, quake_over);
  r.define(ALLLEVQUAKE, "ALLLEVQUAKE").visible(false).on(Ev::Create, level_quake_start).on(Ev::SceneEnd, level_quake_end);
}

}  // namespace veldra::stage
