/*
 * Picks a boss's facing sprite from its direction, and fires a lunging shot when the player is in
 * the band it faces. Both tests compare the direction exactly with 0 and 180.
 */
#include "bosses/band_shot.hpp"

#include "bosses/boss_pattern.hpp"

namespace veldra::boss {

namespace {
constexpr double kRight = 0, kLeft = 180;

void lunge_and_fire(World& w, Instance& boss, double direction, const char* sprite, int shot) {
  // Clearing this blocks further shots until it is 1 again. Nothing here sets it back; the shot
  // only starts the alarm.
  set_shootok(boss, 0);
  boss.set_motion(direction, kLungeSpeed);
  if (sprite) show(w, boss, sprite);
  w.create_moving(shot, boss.x, boss.y, kShotSpeed, direction);
  w.set_alarm(boss, kShotAlarm, kShotRest);
}
}  // namespace

void face(World& w, Instance& boss, const char* left, const char* right) {
  const double d = boss.direction();
  if (d == kRight) show(w, boss, right);
  if (d == kLeft) show(w, boss, left);
}

bool band_shot(World& w, Instance& boss, const BandShot& shot) {
  const bool ready = shootok(boss) == 1;
  const double d = boss.direction();
  if (player_in_band(w, boss, -kBandOffset)) {
    if (d != kLeft || !ready) return false;
    lunge_and_fire(w, boss, kLeft, shot.sprite_left, shot.shot);
    return true;
  }
  if (player_in_band(w, boss, kBandOffset)) {
    if (d != kRight || !ready) return false;
    lunge_and_fire(w, boss, kRight, shot.sprite_right, shot.shot);
    return true;
  }
  return false;
}

}  // namespace veldra::boss
