#include "weapons/freezing.hpp"

#include <cmath>

#include "engine/draw.hpp"
#include "enemies/enemy_template.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "player/warrior.hpp"
#include "player/warrior_index.hpp"
#include "stage/floor_objects.hpp"
#include "weapons/objects.hpp"
#include "weapons/solid_floor_gravity.hpp"

namespace veldra {

namespace {

constexpr int kThawTimer = 0;
constexpr double kThawGravity = 1, kThawFallCap = 14.5, kThawContactReach = 12;
constexpr int kWhite = 0xFFFFFF;

int frozen_from_key() {
  static const int key = var_key(obj::kFrozenFromValue);
  return key;
}

void frozen_create(Ctx& c) {
  c.self.alarm[kThawTimer] = kFrozenSteps;
  c.self.set_speed(0);
}
void frozen_step(Ctx& c) { enemy::floor_follow(c.w, c.self); }
void lands_on_jump_through(Ctx& c) { land_from_above(c.self, *c.other); }
void thaws(Ctx& c) { c.w.change(c.self, obj::ICEBREAKER, true); }

// The breaking blocks last their animation, so it always plays from its
// first frame at full speed, whatever animation the warrior or the frozen
// enemy had: a stopped one would never end.
void plays_through(Instance& self) {
  self.image_index = 0;
  self.image_speed = 1;
}

void thaw_create(Ctx& c) {
  plays_through(c.self);
  c.w.create(obj::HURTS, c.self.x, c.self.y);
  c.g.hurtme = 0;
  c.w.sound.play("SHATTER");
}

void thaw_step(Ctx& c) { solid_floor_gravity(c.w, c.self, kThawGravity, kThawFallCap); }
void thaw_lands_on_solid(Ctx& c) {
  c.w.move_contact_solid(c.self, c.self.direction(), kThawContactReach);
  c.self.set_vspeed(0);
}

// The form the block turns back into: the warrior of `pone`; when `pone`
// names no warrior, or one not in the game yet, the form the player was
// frozen from, which the freezing touch keeps in an instance value; failing
// that too, the bare body. Any of them ends the thaw, so no value of `pone`
// can leave the player a block with the hurt gate shut.
int thawed_form(const World& w, const Instance& block) {
  if (const WarriorIndexRow* row = warrior_index_row(w.g.pone); row && w.types().has(row->number))
    return row->number;
  // A saved game may hold any value here: only a player body form is taken.
  const double kept = block.var(frozen_from_key(), kNoType);
  if (std::isfinite(kept) && kept >= 0 && kept <= w.types().max_number()) {
    const int form = static_cast<int>(kept);
    if (form == kept && w.types().is_a(form, obj::PLAYERDUMMY)) return form;
  }
  return obj::PLAYERDUMMY;
}

void thaw_ends(Ctx& c) {
  c.g.hurtme = 1;
  c.w.for_each(obj::PLAYERDUMMY, [](Instance& i) {
    i.image_blend = kWhite;
    i.image_alpha = 1;
  });
  // The bare body's own creation is a new life's (full health): it is not run.
  const int form = thawed_form(c.w, c.self);
  c.w.views[0].follow = form;
  c.w.change(c.self, form, form != obj::PLAYERDUMMY);
}

// The frozen enemy hangs where the enemy was, in mid-air too, until the
// player's touch shatters it; the pieces fall as the thaw does and go.
constexpr int kFrozenEnemyTint = bgr(128, 255, 255);
constexpr double kFrozenEnemyAlpha = 0.75;
void frozen_enemy_create(Ctx& c) {
  c.self.image_blend = kFrozenEnemyTint;
  c.self.image_alpha = kFrozenEnemyAlpha;
}
void frozen_enemy_shatters(Ctx& c) {
  c.w.sound.play("SHATTER");
  c.w.change(c.self, obj::ICEBREAKERTONONE, true);
}
void shatter_create(Ctx& c) { plays_through(c.self); }
// Nothing sets the flag back: after the first shatter it stays 1.
void shatter_ends(Ctx& c) {
  c.g.ptwodead = 1;
  c.w.destroy(c.self);
}

}  // namespace

// Neither block counts as the player body: enemies, shots and pickups leave
// it alone, another ice shot cannot freeze it again, and the warrior's death
// and leaving tests wait for the thaw, which comes even outside the scene.
// View 0 keeps following the form frozen, of which none is left, so it stays
// where it last looked until the thaw points it at the returning warrior.
void install_freezing(Assets& assets) {
  Registry& r = assets.types;
  r.define(obj::ICEDPONE, "ICEDPONE")
      .sprite("icedpone")
      .on(Ev::Create, frozen_create)
      .on(Ev::Step, frozen_step)
      .alarm(kThawTimer, thaws)
      .collide(obj::MAINFLOORSOLID, enemy::land_on_solid)
      .collide(obj::MAINFLOOR, lands_on_jump_through);
  r.define(obj::ICEBREAKER, "ICEBREAKER")
      .sprite("icebreaker")
      .on(Ev::Create, thaw_create)
      .on(Ev::Step, thaw_step)
      .on(Ev::AnimationEnd, thaw_ends)
      .collide(obj::MAINFLOORSOLID, thaw_lands_on_solid)
      .collide(obj::MAINFLOOR, lands_on_jump_through);
  r.define(obj::ICEDENEMY, "ICEDENEMY")
      .sprite("icedenemy")
      .on(Ev::Create, frozen_enemy_create)
      .collide(obj::PLAYERDUMMY, frozen_enemy_shatters);
  r.define(obj::ICEBREAKERTONONE, "ICEBREAKERTONONE")
      .sprite("icebreakertonone")
      .on(Ev::Create, shatter_create)
      .on(Ev::Step, thaw_step)
      .on(Ev::AnimationEnd, shatter_ends)
      .collide(obj::MAINFLOORSOLID, thaw_lands_on_solid)
      .collide(obj::MAINFLOOR, lands_on_jump_through);
}

}  // namespace veldra
