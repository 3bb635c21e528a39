#include "bosses/sea_king.hpp"

#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "enemies/shot_objects.hpp"
#include "player/objects.hpp"
#include "stage/objects.hpp"

namespace veldra::boss {

namespace {

constexpr std::array<VolleyBand, 2> kBands = {
    VolleyBand{obj::SEAKINGSHOT, 100, 700, 1200, 1700, 12, 220},
    VolleyBand{obj::ENEMYSHOTTWO, 1330, 1900, 1200, 1700, 12, 200},
};

void sea_king_create(Ctx& c) {
  c.w.set_alarm(c.self, kFadeAlarm, kFirstPulse);
  c.w.path_start(c.self, kSeaKingPath, kSeaKingPathSpeed, PathEnd::Reverse, false);
  c.w.timeline_start(c.self, kVolleyName, true, 0);
}

void pulse(Ctx& c, double alpha, int next_alarm, int steps) {
  c.self.image_blend = 0xFFFFFF;
  c.self.image_alpha = alpha;
  c.w.sound.play("EXPLOSIVES");
  c.w.create(stage::EXPLODETOPLAYER, c.self.x, c.self.y);
  c.w.set_alarm(c.self, next_alarm, steps);
}
// Alarm 2 is counted in the same pass that fires alarm 1, so it is armed one
// step longer to come 100 steps after the fade.
void fade(Ctx& c) { pulse(c, kFadedAlpha, kFullAlarm, kFadedSteps + 1); }
void full(Ctx& c) { pulse(c, 1, kFadeAlarm, kFullSteps); }

// The path gives the Sea King its heading as direction: flying exactly
// sideways it faces that way, and on the legs that climb or dive it keeps
// whatever sprite the volley last showed.
void sea_king_step(Ctx& c) {
  const double d = c.self.direction();
  if (d == 0) show(c.w, c.self, "kingofseasR");
  if (d == 180) show(c.w, c.self, "kingofseasL");
}

void volley(Ctx& c) {
  for (const VolleyBand& b : kBands) {
    const int x = c.w.rng.range(b.x_min, b.x_max);
    const int y = c.w.rng.range(b.y_min, b.y_max);
    c.w.create_moving(b.shot, x, y, b.speed, b.direction);
  }
  c.w.for_each(obj::PLAYERDUMMY, [&](Instance& body) {
    c.w.create_moving(stage::BLSKULLS, body.x, body.y + kSkullBelow, kSkullSpeed, kSkullDirection);
  });
}
void volley_and_attack(Ctx& c) {
  volley(c);
  show(c.w, c.self, "kingofseasattackL");
}
void nothing(Ctx&) {}
void face_left(Ctx& c) { show(c.w, c.self, "kingofseasL"); }

constexpr std::array<Handler, 5> kVolleyActions = {volley_and_attack, nothing, volley_and_attack, face_left,
                                                   volley_and_attack};

}  // namespace

void install_sea_king(Assets& assets) {
  BossHooks hooks{.create = sea_king_create, .step = sea_king_step};
  hooks.alarms[kFadeAlarm] = fade;
  hooks.alarms[kFullAlarm] = full;
  register_boss(assets, rows::kSeaKing, hooks);

  assets.timelines.define(kVolleyTimeline, std::string(kVolleyName));
  for (size_t n = 0; n < kVolleyMoments.size(); ++n)
    assets.timelines.add_moment(kVolleyTimeline, kVolleyMoments[n], kVolleyActions[n]);
}

}  // namespace veldra::boss
