#include "weapons/freezing.hpp"

#include "engine/draw.hpp"
#include "enemies/enemy_template.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "player/warrior.hpp"
#include "player/warrior_index.hpp"
#include "stage/floor_objects.hpp"
#include "weapons/objects.hpp"

namespace veldra {

namespace {

constexpr int kThawTimer = 0;
constexpr double kThawGravity = 1, kThawFallCap = 14.5, kThawContactReach = 12;
constexpr int kWhite = 0xFFFFFF;

void frozen_create(Ctx& c) {
  c.self.alarm[kThawTimer] = kFrozenSteps;
  c.self.set_speed(0);
}
void frozen_step(Ctx& c) { enemy::floor_follow(c.w, c.self); }
void lands_on_jump_through(Ctx& c) { land_from_above(c.self, *c.other); }
void thaws(Ctx& c) { c.w.change(c.self, obj::ICEBREAKER, true); }

// The thaw lasts its animation, played from the start at full speed whatever
// the warrior's animation was.
void thaw_create(Ctx& c) {
  c.self.image_index = 0;
  c.self.image_speed = 1;
  c.w.create(obj::HURTS, c.self.x, c.self.y);
  c.g.hurtme = 0;
  c.w.sound.play("SHATTER");
}

// Gravity while no solid floor lies within 1 px below; the jump-through floor
// holds it by its landing instead.
void thaw_step(Ctx& c) {
  Instance& s = c.self;
  s.gravity_direction = 270;
  s.gravity = c.w.place_meeting(s, s.x, s.y + 1, obj::MAINFLOORSOLID) ? 0 : kThawGravity;
  if (s.vspeed() > kThawFallCap) s.set_vspeed(kThawFallCap);
}
void thaw_lands_on_solid(Ctx& c) {
  c.w.move_contact_solid(c.self, c.self.direction(), kThawContactReach);
  c.self.set_vspeed(0);
}

// The warrior of `pone` comes back with its creation run. Should that warrior
// not be in the game, the block becomes the bare body again, as the scene start
// left it.
void thaw_ends(Ctx& c) {
  c.g.hurtme = 1;
  c.w.for_each(obj::PLAYERDUMMY, [](Instance& i) {
    i.image_blend = kWhite;
    i.image_alpha = 1;
  });
  const WarriorIndexRow* row = warrior_index_row(c.g.pone);
  if (!row || !c.w.types().has(row->number)) {
    c.w.change(c.self, obj::PLAYERDUMMY, false);
    return;
  }
  c.w.views[0].follow = row->number;
  c.w.change(c.self, row->number, true);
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

}  // namespace

// Neither block counts as the player body: enemies, shots and pickups leave
// it alone, another ice shot cannot freeze it again, and the warrior's death
// and leaving tests wait for the thaw, which comes even outside the scene.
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
      .on(Ev::Step, thaw_step)
      .on(Ev::AnimationEnd, destroy_self)
      .collide(obj::MAINFLOORSOLID, thaw_lands_on_solid)
      .collide(obj::MAINFLOOR, lands_on_jump_through);
}

}  // namespace veldra
