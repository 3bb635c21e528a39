/*
 * Runs a reaper on two timers: alarm 0, started at creation, turns it toward the player and starts
 * alarm 1, which destroys it. Its row in kReapers sets the turn, trail and rise.
 */
#include "weapons/loose_reapers.hpp"

#include "player/objects.hpp"
#include "weapons/loose_weapons.hpp"

namespace veldra {

namespace {

using namespace reapers;

const Reaper& reaper_of(const Instance& self) {
  for (const Reaper& r : kReapers)
    if (r.number == self.type) return r;
  return kReapers[0];
}

void reaper_create(Ctx& c) {
  c.w.sound.play("MAGICDOWN");
  c.w.set_alarm(c.self, 0, reaper_of(c.self).turn);
}

void reaper_step(Ctx& c) {
  const Reaper& r = reaper_of(c.self);
  c.w.burst(r.trail.kind, r.trail.size, r.trail.colour, c.self.x, c.self.y, r.trail.above);
  if (r.rise == 0) return;
  // Still set after the turn, so the two reapers with a rise of 0.8 bend upward on their homing
  // flight too.
  c.self.gravity = r.rise;
  c.self.gravity_direction = 90;
}

void reaper_turns(Ctx& c) {
  if (const Instance* player = c.w.first(obj::PLAYERDUMMY)) c.w.move_towards_point(c.self, player->x, player->y, kHoming);
  // Started outside the player check, so the end comes without a target as well: a turn at 8 gives
  // removal at 8 + 18 = 26 steps.
  c.w.set_alarm(c.self, 1, kLastFlight);
}

void reaper_kills(Ctx& c) {
  c.w.destroy(*c.other);
  c.w.destroy(c.self);
  c.w.score += kKillScore;
}

}  // namespace

void install_reapers(Assets& assets) {
  for (const Reaper& r : kReapers) {
    TypeBuilder t = loose::define(assets, r.number, r.name, r.sprite, removal::kView0 | removal::kView1)
                        .on(Ev::Create, reaper_create)
                        .on(Ev::Step, reaper_step)
                        .alarm(0, reaper_turns)
                        .alarm(1, destroy_self);
    if (r.number == obj::WEAPONreaperL)
      for (int enemy : kReaperKills) t.collide(enemy, reaper_kills);
  }
}

}  // namespace veldra
