#include "bosses/creepers.hpp"

#include "bosses/boss_deaths.hpp"
#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/objects.hpp"
#include "enemies/shot_objects.hpp"

namespace veldra::boss {

namespace {

static_assert(kCreepers[0].number == obj::BIGCREEPERONE && kCreepers[4].number == obj::BIGCREEPERFIVE);

const CreeperMember& member_of(const Instance& self) { return *creeper_member(self.type); }

void arm_throw(World& w, Instance& self) { w.set_alarm(self, kCreeperThrowAlarm, w.rng.range(0, kCreeperThrowLatest)); }

void wrap(World& w, Instance& self) { w.move_wrap(self, true, false, kCreeperWrapMargin); }

// Runs after the pattern has set the counter to 5 and hitme to 1; the order
// of frame, wrap and motion is the creation's own.
void creeper_create(Ctx& c) {
  const CreeperMember& m = member_of(c.self);
  c.self.image_index = c.w.rng.range(0, kCreeperFrames - 1);
  c.self.image_speed = 1;
  if (m.wraps_at_creation) wrap(c.w, c.self);
  c.self.add_motion(m.direction, m.flight);
  arm_throw(c.w, c.self);
}

void creeper_step(Ctx& c) { wrap(c.w, c.self); }

// A throw ahead of itself, wherever the player is, open or closed, armed or not.
void creeper_throw(Ctx& c) {
  c.w.create_moving(obj::SHOT1040, c.self.x, c.self.y, kCreeperThrowSpeed, member_of(c.self).direction);
  arm_throw(c.w, c.self);
}

constexpr bool all_at_zero(const GameState& g) {
  return g.creeperonekill == 0 && g.creepertwokill == 0 && g.creeperthreekill == 0 && g.creeperfourkill == 0 &&
         g.creeperfivekill == 0;
}

int asked_key() {
  static const int k = var_key("asked");
  return k;
}

// The change of scene is carried out at the end of the frame, so the flag set
// after the request already stands when the world map starts. The controller
// asks once: a refused change (no world map) is not asked again every step.
void creeperdead_end_step(Ctx& c) {
  if (!all_at_zero(c.g) || c.self.var(asked_key()) != 0) return;
  c.self.set_var(asked_key(), 1);
  c.w.goto_scene(kWorldMapScene);
  c.g.tozeoone = 1;
}

}  // namespace

void install_creepers(Assets& assets) {
  for (const CreeperMember& m : kCreepers) {
    BossHooks hooks{.create = creeper_create, .step = creeper_step};
    hooks.alarms[kCreeperThrowAlarm] = creeper_throw;
    register_boss(assets, *find_row(m.number), hooks).depth(-5);
  }
  assets.types.define(obj::CREEPERDEAD, "CREEPERDEAD").visible(false).on(Ev::EndStep, creeperdead_end_step);
}

}  // namespace veldra::boss
