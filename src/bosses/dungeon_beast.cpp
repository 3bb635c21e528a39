#include "bosses/dungeon_beast.hpp"

#include <array>

#include "bosses/band_shot.hpp"
#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "enemies/shot_objects.hpp"
#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"
#include "weapons/objects.hpp"

namespace veldra::boss {

namespace {

constexpr BandShot kFireball{obj::GREENFIREBALL};

void beast_create(Ctx& c) {
  set_shootok(c.self, 1);
  c.self.set_motion(0, kBeastWalk);
}

// No attack sprite: after a shot it keeps the lunge's 14 px a step until a
// turn marker sets 12 again.
void beast_step(Ctx& c) {
  face(c.w, c.self, "deathL", "deathR");
  band_shot(c.w, c.self, kFireball);
}

void beast_ready(Ctx& c) { set_shootok(c.self, 1); }

// --- the green fireball ---

// Every kind but the piercing fire (815) and telekinesis (820) puts it out;
// the weapon flies on.
constexpr std::array kQuenchingKinds = {obj::WM,          obj::WMNODISAPPEAR, obj::WMBLUETHUNDER,
                                        obj::WMFIRE,      obj::WMBLOODGORE,   obj::WMICE,
                                        obj::WMDISAPPEAR, obj::WMKINISESNBURN, obj::WMBUBBLEUP};
constexpr int kGreen = bgr(128, 255, 0);

void fireball_create(Ctx& c) { c.self.alarm[kFireballLifeAlarm] = kFireballLife; }
void fireball_step(Ctx& c) {
  c.self.gravity_direction = 270;
  c.self.gravity = kFireballGravity;
}
void fireball_bounce(Ctx& c) { c.w.move_bounce_solid(c.self); }
void fireball_quenched(Ctx& c) {
  c.w.score += kFireballPoints;
  c.w.create(stage::EXPLODETOALL, c.self.x, c.self.y);
  c.w.destroy(c.self);
}
void fireball_out(Ctx& c) {
  c.w.burst(BurstKind::Smoke, BurstSize::Small, kGreen, c.self.x, c.self.y, true);
  c.w.destroy(c.self);
}

void install_green_fireball(Assets& assets) {
  // Its touch hurts the player through the enemy-shot parent.
  TypeBuilder b = assets.types.define(obj::GREENFIREBALL, "GREENFIREBALL");
  b.parent(obj::ENEMYWEAPONDUMMY)
      .sprite("greenfireball")
      .depth(-10)
      .on(Ev::Create, fireball_create)
      .on(Ev::Step, fireball_step)
      .alarm(kFireballLifeAlarm, fireball_out)
      .collide(obj::MAINFLOORSOLID, fireball_bounce)
      .collide(obj::PHOENIXPOWERthunder, fireball_quenched)
      .on(Ev::Boundary, destroy_self)
      .on(Ev::OutsideScene, destroy_self);
  for (int kind : kQuenchingKinds) b.collide(kind, fireball_quenched);
}

}  // namespace

void install_dungeon_beast(Assets& assets) {
  BossHooks hooks{.create = beast_create, .step = beast_step};
  hooks.alarms[kShotAlarm] = beast_ready;
  register_boss(assets, rows::kDungeonBeast, hooks);
  install_green_fireball(assets);
}

}  // namespace veldra::boss
