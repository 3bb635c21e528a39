#include "bosses/darkwater_serpent.hpp"

#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "enemies/shot_objects.hpp"
#include "stage/objects.hpp"
#include "weapons/objects.hpp"

namespace veldra::boss {

namespace {

void serpent_create(Ctx& c) { c.w.timeline_start(c.self, kSerpentFireName, true, 0); }

void fire_left(Ctx& c) {
  c.w.create_moving(obj::ENEMYSHOTONE, c.self.x, c.self.y, kSerpentShotSpeed, 180);
}

// Laid from where the serpent stands, reversing at each end.
void run_path(Ctx& c) { c.w.path_start(c.self, kSerpentPath, kSerpentPathSpeed, PathEnd::Reverse, false); }

// The first start of a lap stops the serpent's own motion first.
void stop_and_run_path(Ctx& c) {
  c.self.set_motion(0, 0);
  run_path(c);
}

// The fire kinds: the pattern's inverted hit, and a counted one bursts
// into an explosion on the serpent.
void fire_kind_hit(Ctx& c) {
  const bool counts = c.g.serpentkill > 0 && hitme(c.self) == 0;
  weapon_hit(c);
  if (counts) c.w.create(stage::EXPLODETOPLAYER, c.self.x, c.self.y);
}

}  // namespace

void install_darkwater_serpent(Assets& assets) {
  assets.timelines.define(kSerpentFireTimeline, std::string(kSerpentFireName));
  const Handler moments[] = {fire_left, stop_and_run_path, fire_left, run_path, fire_left, run_path, fire_left};
  for (size_t i = 0; i < std::size(moments); ++i)
    assets.timelines.add_moment(kSerpentFireTimeline, kSerpentFireTimes[i], moments[i]);
  assets.timelines.add_moment(kSerpentFireTimeline, kSerpentFireTimes.back(), nullptr);

  register_boss(assets, rows::kDarkwaterSerpent, BossHooks{.create = serpent_create})
      .collide(obj::WMFIRE, fire_kind_hit)
      .collide(obj::WMFIRENODELETE, fire_kind_hit);
}

}  // namespace veldra::boss
