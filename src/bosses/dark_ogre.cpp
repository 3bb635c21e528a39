#include "bosses/dark_ogre.hpp"

#include <array>

#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "enemies/shot_objects.hpp"
#include "player/objects.hpp"

namespace veldra::boss {

namespace {

constexpr int kChargeAlarm = 0, kRestAlarm = 3;

// The six moments of FOLLOWBLAST, ten steps apart; the sequence loops.
constexpr std::array<double, 6> kFollowBlastTimes = {0, 10, 20, 30, 40, 50};

void ogre_create(Ctx& c) {
  set_shootok(c.self, 1);
  start_rider_paths(c.w);
  c.w.timeline_start(c.self, "FOLLOWBLAST", true, 0);
  c.self.set_motion(180, kOgreWalkSpeed);
}

void charge(Ctx& c, const char* sprite) {
  show(c.w, c.self, sprite);
  c.self.alarm[kChargeAlarm] = kOgreChargeSteps;
}

// The facing sprites, then the charge tests, which run only while the Ogre
// does not face exactly left (its facing gate).
void ogre_step(Ctx& c) {
  const double direction = c.self.direction();
  if (direction == 0) show(c.w, c.self, "titanR");
  if (direction == 180) {
    show(c.w, c.self, "titanL");
    return;
  }
  if (shootok(c.self) == 1) {
    if (player_in_band(c.w, c.self, -kOgreBand)) {
      // Added to the walk: right at 6 becomes left at 8, right at 8 left at 6.
      c.self.add_motion(180, kOgreChargeSpeed);
      charge(c, "titanattackL");
    }
  } else if (player_in_band(c.w, c.self, kOgreBand)) {
    c.self.set_motion(0, kOgreChargeSpeed);
    charge(c, "titanattackR");
  }
}

// The end of a charge: walking on at 8 in the present facing; in any other
// direction (a fall) the rest alarm is not set.
void ogre_charge_end(Ctx& c) {
  set_shootok(c.self, 0);
  const double direction = c.self.direction();
  if (direction != 180 && direction != 0) return;
  c.self.set_motion(direction, kOgreWalkSpeed);
  show(c.w, c.self, direction == 180 ? "titanL" : "titanR");
  c.self.alarm[kRestAlarm] = kOgreRestSteps;
}

void ogre_rested(Ctx& c) { set_shootok(c.self, 1); }

// Every blue fireball in the scene turns toward the player body's present
// position; with no player body there is nothing to aim at.
void follow_blast_moment(Ctx& c) {
  const Instance* player = c.w.first(obj::PLAYERDUMMY);
  if (!player) return;
  const double px = player->x, py = player->y;
  c.w.for_each(obj::BLUEFIREBALL, [&](Instance& ball) { c.w.move_towards_point(ball, px, py, kFireballSteerSpeed); });
}

}  // namespace

void install_dark_ogre(Assets& assets) {
  BossHooks hooks;
  hooks.create = ogre_create;
  hooks.step = ogre_step;
  hooks.alarms[kChargeAlarm] = ogre_charge_end;
  hooks.alarms[kRestAlarm] = ogre_rested;
  register_boss(assets, rows::kOgre, hooks);

  assets.timelines.define(kFollowBlastTimeline, "FOLLOWBLAST");
  for (double t : kFollowBlastTimes) assets.timelines.add_moment(kFollowBlastTimeline, t, follow_blast_moment);
}

}  // namespace veldra::boss
