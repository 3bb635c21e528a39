#include "bosses/wind_god.hpp"

#include <utility>
#include <vector>

#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "enemies/shot_objects.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "stage/objects.hpp"

namespace veldra::boss {

namespace {

void god_create(Ctx& c) { c.w.timeline_start(c.self, kWindsName, true, 0); }

// Keeps the newest `kHazardsKept` of a hazard's kind: instance order is the
// order they were dropped in.
void keep_newest(World& w, int kind) {
  std::vector<Instance*> all;
  w.for_each(kind, [&](Instance& h) { all.push_back(&h); });
  for (size_t i = 0; i + kHazardsKept < all.size(); ++i) w.destroy(*all[i]);
}

template <size_t I>
void wind_moment(Ctx& c) {
  constexpr WindMoment m = kWinds[I];
  show(c.w, c.self, m.sprite);
  c.w.create(m.hazard, c.self.x, c.self.y);
  keep_newest(c.w, m.hazard);
  c.w.move_towards_point(c.self, m.x, m.y, kWindSpeed);
}

template <size_t... I>
void add_wind_moments(Assets& assets, std::index_sequence<I...>) {
  (assets.timelines.add_moment(kWindsTimeline, kWinds[I].time, wind_moment<I>), ...);
}

// --- the hazards ---

// One ordinary hit whatever the player's hurt gate holds, and a lift.
void twister_touch(Ctx& c) {
  c.w.create(obj::HURTS, c.other->x, c.other->y);
  c.w.destroy(c.self);
  c.other->add_motion(90, kTwisterLift);
}
void twister_create(Ctx& c) { c.self.image_speed = kTwisterImageSpeed; }

void barrel_touch(Ctx& c) {
  c.w.create(stage::EXPLODETOPLAYER, c.self.x, c.self.y);
  c.w.destroy(c.self);
}

// Left strictly between 45 and 270, right below 45 or above 270; at exactly
// 45 or 270 the sprite stays.
void snakes_step(Ctx& c) {
  const double d = c.self.direction();
  if (d > 45 && d < 270) c.w.set_sprite(c.self, "snakesL");
  if (d < 45 || d > 270) c.w.set_sprite(c.self, "snakesR");
}

void install_hazards(Assets& assets) {
  assets.types.define(obj::GODTWISTER, "GODTWISTER")
      .sprite("godtwister")
      .depth(-5)
      .on(Ev::Create, twister_create)
      .on(Ev::AnimationEnd, destroy_self)
      .collide(obj::PLAYERDUMMY, twister_touch);
  assets.types.define(obj::GODOILBARREL, "GODOILBARREL").sprite("godoilbarrel").collide(obj::PLAYERDUMMY, barrel_touch);
  // The snakes bite through the enemy-shot parent: a touch hurts while the
  // player can be hurt, and the snakes stay.
  assets.types.define(obj::GODSNAKES, "GODSNAKES").parent(obj::ENEMYWEAPONDUMMY).sprite("snakesR").on(Ev::Step, snakes_step);
}

}  // namespace

void install_wind_god(Assets& assets) {
  assets.timelines.define(kWindsTimeline, std::string(kWindsName));
  add_wind_moments(assets, std::make_index_sequence<kWinds.size()>{});
  assets.timelines.add_moment(kWindsTimeline, kWindsLapEnd, nullptr);
  register_boss(assets, rows::kWindGod, BossHooks{.create = god_create});
  install_hazards(assets);
}

}  // namespace veldra::boss
