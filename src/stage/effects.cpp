/*
 * Registers short-lived effect objects and implements the helpers declared for the other stage
 * elements. The invisible spawners do everything in their Create handler, then set alarm
 * kLifetimeAlarm to 1 so that destroy_self removes them a step later. The visible effects last
 * longer: splashes end with their animation, the flame with its alarm, and drops and bubbles when
 * they leave the area they are checked against.
 */
#include "stage/effects.hpp"

#include <tuple>

namespace veldra::stage {

Instance* create_named(World& w, std::string_view name, double x, double y) {
  int type = w.types().number_of(name);
  return type == kNoType ? nullptr : w.create(type, x, y);
}

// Looks at the timelines of both token kinds. One that is flagged as running but has passed its
// last moment does not count, and a token kind that is not defined is skipped.
bool hurt_flash_running(World& w) {
  bool running = false;
  for (std::string_view token : {"HURTS", "HURTBIG"}) {
    int type = w.types().number_of(token);
    if (type == kNoType) continue;
    w.for_each(type, [&](Instance& t) {
      const TimelineDef* def = w.assets.timelines.get(t.timeline.timeline);
      if (t.timeline.running && def && t.timeline.position <= def->last_time()) running = true;
    });
  }
  return running;
}

void leave_unless_above(Ctx& c) {
  const Box b = c.w.box_of(c.self);
  // The comparisons include equality, so a box whose right edge is exactly at 0 already counts as
  // outside. The top edge of the scene is deliberately not tested.
  if (b.top >= c.w.scene_height() || b.right <= 0 || b.left >= c.w.scene_width()) c.w.destroy(c.self);
}



namespace {

// The spawners do their work when created; they go a step later.
void short_life(Instance& self) { self.alarm[kLifetimeAlarm] = 1; }

// An offset from the spawner plus a flight direction in degrees, where 0 is right and 90 is up.
// Since y grows downward, a negative dy starts the drop higher.
struct Drop {
  int type;
  double dx, dy, direction;
};

// With kPlayerDrops and a spawner at (100, 200), one drop to each side starts at (121, 190) and
// another at (121, 205), all at speed 10. The array reference fixes the table size at four.
void throw_drops(World& w, const Instance& at, const Drop (&drops)[4]) {
  for (const Drop& d : drops) w.create_moving(d.type, at.x + d.dx, at.y + d.dy, 10, d.direction);
}

constexpr Drop kPlayerDrops[4] = {
    {BLOODLEFTOBJ, 21, -10, 135}, {BLOODLEFTOBJ, 21, 5, 135}, {BLOODRIGHTOBJ, 21, -10, 45}, {BLOODRIGHTOBJ, 21, 5, 45}};
constexpr Drop kEnemyDrops[4] = {
    {BLOODLEFTOBJ, 21, -40, 135}, {BLOODLEFTOBJ, 21, -30, 135}, {BLOODRIGHTOBJ, 21, -40, 45}, {BLOODRIGHTOBJ, 21, -30, 45}};

void blood_splatter(Ctx& c) {
  throw_drops(c.w, c.self, kPlayerDrops);
  short_life(c.self);
}

void enemy_blood_splatter(Ctx& c) {
  c.w.create(OUCHEE, c.self.x, c.self.y);
  throw_drops(c.w, c.self, kEnemyDrops);
  short_life(c.self);
}

void drop_falls(Ctx& c) {
  c.self.gravity = 2;
  c.self.gravity_direction = 270;
}

void ouch_stars(Ctx& c) {
  const int white = bgr(255, 255, 255);
  c.w.burst(BurstKind::Star, BurstSize::Small, white, c.self.x - 10, c.self.y, true);
  c.w.burst(BurstKind::Star, BurstSize::Medium, white, c.self.x, c.self.y, true);
  c.w.burst(BurstKind::Star, BurstSize::Small, white, c.self.x + 10, c.self.y, true);
  short_life(c.self);
}

void death_scream(Ctx& c) {
  c.w.sound.play("BLAHDEATH");
  short_life(c.self);
}

// Shifts the sprite from the requested point: created at (100, 300), the splash plays at (79,
// 243).
void splash_create(Ctx& c) {
  c.self.x -= 21;
  c.self.y -= 57;
}


void bubble_create(Ctx& c) { c.self.set_motion(90, 10); }

// Rises at 8 for 60 steps, about 480 pixels, before alarm 0 bursts it. The 100 points are given
// here at creation, so they do not depend on the burst.
void teleflame_create(Ctx& c) {
  c.self.set_motion(90, 8);
  c.self.alarm[0] = 60;
  c.w.sound.play("EMBERS");
  c.w.score += 100;
}

void teleflame_burst(Ctx& c) {
  c.w.burst(BurstKind::Firework, BurstSize::Large, bgr(255, 128, 0), c.self.x, c.self.y, true);
  c.w.destroy(c.self);
}

}  // namespace

void install_effects(Assets& assets) {
  Registry& r = assets.types;
  r.define(BLOODSPLATTER, "BLOODSPLATTER").visible(false).on(Ev::Create, blood_splatter).alarm(kLifetimeAlarm, destroy_self);
  r.define(ENEMYBLOODSPLATTER, "ENEMYBLOODSPLATTER")
      .visible(false)
      .on(Ev::Create, enemy_blood_splatter)
      .alarm(kLifetimeAlarm, destroy_self);
  // Both drops fall and go once they have left the scene, so kills leave no trail of instances.
  r.define(BLOODLEFTOBJ, "BLOODLEFTOBJ").sprite("bloodleft").depth(-10).on(Ev::Step, drop_falls).on(Ev::OutsideScene, leave_unless_above);
  // Has no handlers of its own; falling and removal come from the parent, so changing the left
  // drop changes this one too.
  r.define(BLOODRIGHTOBJ, "BLOODRIGHTOBJ").parent(BLOODLEFTOBJ).sprite("bloodright");
  r.define(OUCHEE, "OUCHEE").visible(false).on(Ev::Create, ouch_stars).alarm(kLifetimeAlarm, destroy_self);
  r.define(DEATHSCREAM, "DEATHSCREAM").visible(false).on(Ev::Create, death_scream).alarm(kLifetimeAlarm, destroy_self);
  // The red waters' splash is the water splash in red.
  for (auto [type, name, sprite] : {std::tuple{WATERSPLASH, "WATERSPLASH", "watersplash"},
                                    std::tuple{BLOODSPLASH, "BLOODSPLASH", "bloodsplash"}})
    r.define(type, name).sprite(sprite).depth(-20).on(Ev::Create, splash_create).on(Ev::AnimationEnd, destroy_self);
  r.define(BUBBLEUP, "BUBBLEUP")
      .sprite("bubbleup")
      .on(Ev::Create, bubble_create)
      .on(outside_view_event(0), destroy_self)
      .on(outside_view_event(1), destroy_self)
      .on(Ev::Boundary, destroy_self)
      .on(Ev::OutsideScene, destroy_self);  // a rise past the top in one step skips the edge
  r.define(TELEFLAMEPROP, "TELEFLAMEPROP").sprite("teleflame").on(Ev::Create, teleflame_create).alarm(0, teleflame_burst);
}

}  // namespace veldra::stage
