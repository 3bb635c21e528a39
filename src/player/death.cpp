#include "player/death.hpp"

#include "player/hits_objects.hpp"
#include "player/hurt.hpp"
#include "player/objects.hpp"
#include "stage/objects.hpp"

namespace veldra {

namespace {

// Health at or below which the lives controller holds the hit flash at its start.
constexpr double kLowHealth = 26;

// The blood effect belongs to the stage's effects; it is made when that type is there.
void create_if_defined(World& w, int type, double x, double y) {
  if (w.types().has(type)) w.create(type, x, y);
}

void timetodie_create(Ctx& c) { c.self.alarm[0] = kRestartDelay; }
void timetodie_alarm(Ctx& c) { c.w.restart_scene(); }

void fallhealth_end_step(Ctx& c) {
  if (c.g.fallndie == 1) c.g.healthpone = 0;
}

void healthandall_create(Ctx& c) {
  c.w.create(obj::HUDVIEWER, c.self.x, c.self.y);
  c.w.create(obj::FALLHEALTH, c.self.x, c.self.y);
}

// Game over goes to the continue screen while a continue is in stock, else
// back to the start-up scene. While lives remain and health is low, the hit
// flash is restarted on the controller every end step. That must never cost
// health: its first moment lies after the start, so the held sequence never
// reaches it; run by anything but a hurt token it would only tint anyway; and
// it is stopped as soon as health is above the mark again, so it never runs on
// into a phantom flash.
void healthandall_end_step(Ctx& c) {
  if (c.g.ponelives <= 0) {
    if (c.g.unocontinue > 0) {
      c.w.goto_scene("CONTINUE");
    } else {
      c.g.ptwocreated = 0;
      c.w.goto_scene("PRESENTS");
    }
    return;
  }
  if (c.g.healthpone <= kLowHealth)
    c.w.timeline_start(c.self, "HURTFLASH", false, 0);
  else
    c.self.timeline.running = false;
}

void deathcontrol_create(Ctx& c) {
  c.w.sound.stop_all();
  c.self.alarm[0] = 200;
}
void deathcontrol_alarm(Ctx& c) {
  c.w.sound.stop_all();
  c.w.goto_scene("INTRO");
}

void deadreset_create(Ctx& c) { c.self.alarm[0] = 100; }
void deadreset_alarm(Ctx& c) { c.w.goto_scene("PRESENTS"); }

}  // namespace

bool take_death_if_dead(Ctx& c) {
  if (c.g.healthpone > 0) return false;
  create_if_defined(c.w, stage::BLOODSPLATTER, c.self.x + 40, c.self.y);
  c.g.ponelives -= 1;
  c.w.create(obj::TIMETODIE, c.self.x, c.self.y);
  c.w.deactivate_type(obj::PLAYERDUMMY);
  return true;
}

void warrior_end_step_checks(Ctx& c) {
  if (take_death_if_dead(c)) return;
  if (c.g.fallndie == 1) {
    c.g.healthpone = 0;
    c.w.create(obj::ISCREAM, c.self.x, c.self.y);
  }
}

void install_death_and_restart(Assets& assets) {
  auto& t = assets.types;
  t.define(obj::TIMETODIE, "TIMETODIE").visible(false).on(Ev::Create, timetodie_create).alarm(0, timetodie_alarm);
  t.define(obj::FALLHEALTH, "FALLHEALTH").visible(false).on(Ev::EndStep, fallhealth_end_step);
  t.define(obj::HEALTHANDALL, "HEALTHANDALL")
      .visible(false)
      .on(Ev::Create, healthandall_create)
      .on(Ev::EndStep, healthandall_end_step);
  t.define(obj::DEATHCONTROL, "DEATHCONTROL").visible(false).on(Ev::Create, deathcontrol_create).alarm(0, deathcontrol_alarm);
  t.define(obj::DEADRESET, "DEADRESET").visible(false).on(Ev::Create, deadreset_create).alarm(0, deadreset_alarm);
}

}  // namespace veldra
