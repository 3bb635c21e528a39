/*
 * Flies Kah along a path while a looping timeline throws green fires in pairs, both started at
 * creation. Touch damage runs apart from these, through an instance value that a hit closes and an
 * alarm reopens.
 */
#include "bosses/kah.hpp"

#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "enemies/shot_objects.hpp"
#include "player/hits_objects.hpp"

namespace veldra::boss {

namespace {

int hit_key() {
  static const int k = var_key("hit");
  return k;
}

void kah_create(Ctx& c) {
  c.self.set_var(hit_key(), 1);
  c.w.path_start(c.self, kKahPath, kKahPathSpeed, PathEnd::Continue, false);
  c.w.timeline_start(c.self, kFireName, true, 0);
}

void touch_ready(Ctx& c) { c.self.set_var(hit_key(), 1); }

// The touch hurt: one ordinary hit every 12 steps of contact, whatever the
// player's own hurt gate holds.
void touch_hurt(Ctx& c) {
  if (hit(c.self) != 1) return;
  c.w.sound.play("HEEAHH");
  c.w.create(obj::HURTS, c.self.x, c.self.y);
  // The alarm is what sets the gate back to 1; without it the first touch would be the last to
  // hurt.
  c.w.set_alarm(c.self, kTouchAlarm, kRestoreSteps);
  c.self.set_var(hit_key(), 0);
}

// Taking the pair as a template argument leaves a plain function of Ctx, which add_moment accepts
// as a handler.
template <const FirePair& Pair>
void fire(Ctx& c) {
  c.w.create_moving(obj::GREENFIRES, c.self.x, c.self.y, kFireSpeed, Pair.first);
  c.w.create_moving(obj::GREENFIRES, c.self.x, c.self.y, kFireSpeed, Pair.second);
}

}  // namespace

int hit(const Instance& kah) { return static_cast<int>(kah.var(hit_key())); }

void install_kah(Assets& assets) {
  BossHooks hooks{.create = kah_create, .contact = touch_hurt};
  hooks.alarms[kTouchAlarm] = touch_ready;
  register_boss(assets, rows::kKah, hooks);

  assets.timelines.define(kFireTimeline, std::string(kFireName));
  // Sides alternate by index: moments 0 and 2 use kFiresRight, 1 and 3 kFiresLeft.
  for (size_t n = 0; n < kFireMoments.size(); ++n)
    assets.timelines.add_moment(kFireTimeline, kFireMoments[n], n % 2 == 0 ? fire<kFiresRight> : fire<kFiresLeft>);
}

}  // namespace veldra::boss
