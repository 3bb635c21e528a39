#include "bosses/man_of_blue_fire.hpp"

#include "bosses/band_shot.hpp"
#include "bosses/boss_deaths.hpp"
#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/objects.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"

namespace veldra::boss {

namespace {

// --- the boss ---

// A throw cut short by the end of the last fight (a death or a scene change
// within its 10 steps) would leave the facing sprite held: every fight
// starts with the throw over.
void manoblue_create(Ctx& c) {
  c.g.manoblueattack = 0;
  c.self.set_motion(0, kManoBlueWalk);
}

void manoblue_step(Ctx& c) {
  if (c.g.manoblueattack == 0) face(c.w, c.self, "manoblueL", "manoblueR");
}

// Every step on the right-turn marker sets the throw anew.
void arm_throw(Ctx& c) { c.w.set_alarm(c.self, kThrowAlarm, kThrowDelay); }

void throw_fan(Ctx& c) {
  c.g.manoblueattack = 1;
  for (double direction : kFanDirections)
    c.w.create_moving(obj::BLUEFIREBALLL, c.self.x, c.self.y, kBoomerangSpeed, direction);
  c.w.set_alarm(c.self, kThrowEndAlarm, kThrowSteps);
}

void throw_over(Ctx& c) { c.g.manoblueattack = 0; }

// With the gods the first Sacred Gods stage opens; without them it closes
// again, and the second Darkwaters stage opens (its own flag, which the world
// map reads, beside the flag the game has always written). A stage already
// open stays open.
void manoblue_death(Ctx& c, Blow blow) {
  const bool gods = c.g.igotgods == 1;
  c.g.togodsone = gods ? 1 : 0;
  c.g.darkwaterstwo = gods ? 0 : 1;
  if (!gods) c.g.todarkwaterstwo = 1;
  const bool to_the_map = !gods && blow == Blow::Body;
  c.w.create(to_the_map ? obj::BOSSDEADQUEU : obj::MANBLUEFIREDEADQUEU, 0, 0);
}

// --- the boomerang ---

int thrown_key() {
  static const int k = var_key("thrown");
  return k;
}
int hurt_key() {
  static const int k = var_key("hurt");
  return k;
}
int outside_key() {  // steps it has lain wholly outside since it last left
  static const int k = var_key("outside_steps");
  return k;
}
int exits_key() {
  static const int k = var_key("exits");
  return k;
}

bool overlaps_scene(const World& w, const Instance& inst) {
  const Box b = w.box_of(inst);
  return b.right > 0 && b.left < w.scene_width() && b.bottom > 0 && b.top < w.scene_height();
}

void boomerang_create(Ctx& c) {
  c.self.set_var(hurt_key(), 0);
  c.self.set_var(thrown_key(), 0);
  c.w.set_alarm(c.self, kCatchableAlarm, kCatchableAfter);
}

void boomerang_step(Ctx& c) {
  if (overlaps_scene(c.w, c.self)) c.self.set_var(outside_key(), 0);
}

// The engine raises this in every step the boomerang lies wholly outside:
// only the first step of each stay outside counts as leaving.
void boomerang_outside(Ctx& c) {
  const double steps = c.self.var(outside_key()) + 1;
  c.self.set_var(outside_key(), steps);
  if (steps == 1) {
    const double exits = c.self.var(exits_key()) + 1;
    c.self.set_var(exits_key(), exits);
    if (exits > 1) {
      c.w.destroy(c.self);
      return;
    }
    c.w.set_alarm(c.self, kTurnAlarm, kTurnWait);
  }
  if (steps > kGoneForGood) c.w.destroy(c.self);
}

void turn_back(Ctx& c) { c.self.set_hspeed(-c.self.hspeed()); }

void boomerang_turn(Ctx& c) {
  turn_back(c);
  show(c.w, c.self, "boomerangL");
}

// One hurt, then none for 180 steps; a body falling onto it from above is
// spared and leaves the hurt unspent. The player's own hurt gate is not asked.
void boomerang_touch(Ctx& c) {
  if (c.self.var(hurt_key()) != 0) return;
  const bool falling_onto = c.other->vspeed() > 0 && c.other->y < c.self.y + kFallOntoMargin;
  if (!falling_onto) {
    c.w.create(obj::HURTS, c.self.x, c.self.y);
    c.self.set_var(hurt_key(), 1);
  }
  c.w.set_alarm(c.self, kRearmAlarm, kHurtRest);
}

void boomerang_rearm(Ctx& c) { c.self.set_var(hurt_key(), 0); }
void boomerang_catchable(Ctx& c) { c.self.set_var(thrown_key(), 1); }

void boomerang_caught(Ctx& c) {
  if (c.self.var(thrown_key()) == 1) c.w.destroy(c.self);
}

void boomerang_rises(Ctx& c) {
  c.self.gravity_direction = 90;
  c.self.gravity = kBubbleLift;
}

Handler fate_handler(BoomerangFate fate) {
  switch (fate) {
    case BoomerangFate::TurnsBack: return turn_back;
    case BoomerangFate::Destroyed: return destroy_self;
    case BoomerangFate::Rises: return boomerang_rises;
    case BoomerangFate::FliesOn: return nullptr;
  }
  return nullptr;
}

void install_boomerang(Assets& assets) {
  TypeBuilder b = assets.types.define(obj::BLUEFIREBALLL, "BLUEFIREBALLL");
  b.sprite("boomerangR")
      .depth(-10)
      .on(Ev::Create, boomerang_create)
      .on(Ev::Step, boomerang_step)
      .on(Ev::OutsideScene, boomerang_outside)
      .alarm(kTurnAlarm, boomerang_turn)
      .alarm(kRearmAlarm, boomerang_rearm)
      .alarm(kCatchableAlarm, boomerang_catchable)
      .collide(obj::PLAYERDUMMY, boomerang_touch)
      .collide(obj::MANOBLUEBOSS, boomerang_caught);
  for (int kind = kFirstKind; kind <= kLastKind; ++kind)
    if (Handler h = fate_handler(kBoomerangFates[static_cast<size_t>(kind - kFirstKind)])) b.collide(kind, h);
}

// --- the death controller ---

void future_create(Ctx& c) {
  c.self.alarm[0] = kManBlueDeathWait;
  call_off_restarts(c.w);
}
void future_step(Ctx& c) { call_off_restarts(c.w); }
void future_alarm(Ctx& c) { c.w.goto_scene(kFutureCutscene); }

}  // namespace

void install_man_of_blue_fire(Assets& assets) {
  BossHooks hooks{.create = manoblue_create, .step = manoblue_step, .death = manoblue_death, .marker_right = arm_throw};
  hooks.alarms[kThrowEndAlarm] = throw_over;
  hooks.alarms[kThrowAlarm] = throw_fan;
  register_boss(assets, rows::kManOfBlueFire, hooks);
  install_boomerang(assets);
  assets.types.define(obj::MANBLUEFIREDEADQUEU, "MANBLUEFIREDEADQUEU")
      .visible(false)
      .on(Ev::Create, future_create)
      .on(Ev::Step, future_step)
      .alarm(0, future_alarm);
}

}  // namespace veldra::boss
