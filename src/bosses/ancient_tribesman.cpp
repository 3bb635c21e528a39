#include "bosses/ancient_tribesman.hpp"

#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "enemies/shot_objects.hpp"
#include "stage/floor_objects.hpp"

namespace veldra::boss {

namespace {

int empshot_key() {
  static const int k = var_key("empshot");
  return k;
}

void tribesman_create(Ctx& c) {
  c.self.set_motion(0, kTribesmanFirstWalk);
  c.self.set_var(empshot_key(), 0);
}

// The marker rule has set 12 px a step right and the sprite.
void turned_right(Ctx& c) { c.w.set_alarm(c.self, kVolleyAlarm, kVolleyDelay); }

void volley_pause_over(Ctx& c) { c.self.set_var(empshot_key(), 0); }

// An alarm that fires during the pause is lost, not put off. The shots fly
// right whatever way the boss faces; the player ahead only turns it to look.
void volley(Ctx& c) {
  if (c.self.var(empshot_key()) != 0) return;
  if (player_in_band(c.w, c.self, kVolleyBand)) show(c.w, c.self, "orospointR");
  const Volley* v = &kVolleys.back();
  for (const Volley& k : kVolleys)
    if (k.one_in == 0 || c.w.rng.chance(k.one_in)) {
      v = &k;
      break;
    }
  for (int n = 0; n < v->shots; ++n)
    c.w.create_moving(obj::ENEMYTHUNDER, c.self.x, c.self.y + kVolleyDrop, v->speeds[static_cast<size_t>(n)], 0);
  c.self.set_var(empshot_key(), 1);
  c.w.set_alarm(c.self, kVolleyPauseAlarm, kVolleyPause);
}

// Its floor: the boss has been put back where the step began; it moves along
// its motion until it meets a solid (never through one), at most 12 px, and
// stops falling. That move is the whole of the step's motion: the engine
// carries a solid's toucher on by its speed after this handler, so the walk
// it would add again is taken off first.
void on_beast_floor(Ctx& c) {
  const double x = c.self.x;
  c.w.move_contact_solid(c.self, c.self.direction(), kBeastFloorReach);
  const double moved_x = c.self.x - x;
  c.self.set_vspeed(0);
  c.self.x = x + moved_x - c.self.hspeed();
}

}  // namespace

void install_ancient_tribesman(Assets& assets) {
  BossHooks hooks{.create = tribesman_create, .marker_right = turned_right};
  hooks.alarms[kVolleyPauseAlarm] = volley_pause_over;
  hooks.alarms[kVolleyAlarm] = volley;
  register_boss(assets, rows::kAncientTribesman, hooks).collide(obj::BEASTFLOOR, on_beast_floor);
}

}  // namespace veldra::boss
