#include "bosses/cadabar.hpp"

#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "enemies/shot_objects.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"

namespace veldra::boss {

namespace {

int okshoot_key() {
  static const int k = var_key("okshoot");
  return k;
}

void cadabar_create(Ctx& c) {
  c.self.set_var(okshoot_key(), 1);
  c.w.path_start(c.self, kCadabarPath, kCadabarPathSpeed, PathEnd::Reverse, false);
}

void drop_ready(Ctx& c) { c.self.set_var(okshoot_key(), 1); }

// The drop, in every end step: a fireball at Cadabar, then every fireball in
// the scene aimed at the player's present position.
void drop(Ctx& c) {
  if (okshoot(c.self) != 1) return;
  if (!c.w.place_meeting(c.self, c.self.x, c.self.y + kDropBand, obj::PLAYERDUMMY)) return;
  const Instance* player = c.w.first(obj::PLAYERDUMMY);
  if (!player) return;
  const double px = player->x, py = player->y;
  c.w.create(obj::BLUEFIREBALL, c.self.x, c.self.y);
  c.w.for_each(obj::BLUEFIREBALL, [&](Instance& ball) { c.w.move_towards_point(ball, px, py, kDropAimSpeed); });
  c.self.set_var(okshoot_key(), 0);
  c.w.set_alarm(c.self, kDropAlarm, kDropRest);
}

// The level hurt: only a player body standing still at exactly Cadabar's
// height, and only while the player can be hurt.
void level_hurt(Ctx& c) {
  bool level = false;
  c.w.for_each(obj::PLAYERDUMMY,
               [&](Instance& body) { level = level || (body.vspeed() == 0 && body.y == c.self.y); });
  if (!level || c.g.hurtme != 1) return;
  c.w.sound.play("HEEAHH");
  c.w.create(obj::HURTS, c.self.x, c.self.y);
  c.g.hurtme = 0;
}

}  // namespace

int okshoot(const Instance& cadabar) { return static_cast<int>(cadabar.var(okshoot_key())); }

void install_cadabar(Assets& assets) {
  BossHooks hooks{.create = cadabar_create, .contact = level_hurt};
  hooks.alarms[kDropAlarm] = drop_ready;
  register_boss(assets, rows::kCadabar, hooks).on(Ev::EndStep, drop);
}

}  // namespace veldra::boss
