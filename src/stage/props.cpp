/*
 * Defines the breakable, moving and decorative props, along with four timelines that run cloud
 * drift and timed drops. Most props do their work in a creation handler that rolls a look or sets
 * a motion, and in collision handlers that change, turn or destroy them. Decor types come from a
 * table, one handler instantiation per row. The timeline handlers act on the instance running the
 * timeline, using its position or winding it back.
 */
#include "stage/props.hpp"

#include <array>

#include "stage/effects.hpp"

namespace veldra::stage {

namespace {

// --- the vase breaks into the pickup of a roll ---
constexpr std::array<int, 7> kVasePickups = {HEALTHFULL,    POINTSHUNDREDITEM, POINTSTHOUSANDITEM,   EXTRALIFEITEM,
                                             CONTINUEITEM,  COINONE,           POINTSFIVEHUNDREDITEM};
// Each kind listed here gets vase_hit as its collision handler; a weapon left out does not break
// the vase.
constexpr std::array<int, 6> kVaseBreakers = {WM, WMBLUETHUNDER, WMFIRE, WMFIRENODELETE, WMBLOODGORE, WMBUBBLEUP};

void vase_hit(Ctx& c) {
  Instance& weapon = *c.other;
  // The bounds 0 and 6 are the first and last index of kVasePickups, so both must change with its
  // size. A roll of 3 turns the vase into EXTRALIFEITEM.
  c.g.randomitemm = c.w.rng.range(0, 6);
  c.w.change(c.self, kVasePickups[static_cast<size_t>(c.g.randomitemm)], true);
  c.w.burst(BurstKind::Smoke, BurstSize::Medium, bgr(192, 183, 160), weapon.x, weapon.y, true);
  // Destroyed last because the smoke is placed at the weapon's position.
  c.w.destroy(weapon);
}

// --- carts: three loads rolled in turn, the last success shows ---
void keep_frame_sprite(World& w, Instance& self, const char* sprite) {
  // The frame is saved before the sprite changes and written back after, so the animation goes on
  // from the same index. The speed is forced to 1, and a caller wanting another must set it
  // afterwards.
  const double frame = self.image_index;
  w.set_sprite(self, sprite);
  self.image_index = frame;
  self.image_speed = 1;
}
// Every load is rolled even after a success: if gold and blue both succeed, blue shows. With no
// success the cart keeps the minecart sprite.
void cart_load(Ctx& c) {
  for (const char* load : {"minemegold", "minemejewels", "minemeblue"})
    if (c.w.rng.chance(3)) keep_frame_sprite(c.w, c.self, load);
}
void moving_cart_create(Ctx& c) {
  c.self.set_motion(180, 2);
  cart_load(c);
}
// Both turn marks use this flip, so the new direction depends on the old one and not on which mark
// was met: -2 becomes 2.
void cart_turns(Ctx& c) { c.self.set_hspeed(-c.self.hspeed()); }

// Mirrored only when the first roll fails and the second succeeds; in the other cases the winder
// stays as placed.
void winder_create(Ctx& c) {
  if (c.w.rng.chance(2)) return;
  if (c.w.rng.chance(2)) {
    c.self.image_xscale = -1;
    c.self.image_yscale = 1;
    c.self.image_angle = 0;
  }
}

void light_create(Ctx& c) {
  keep_frame_sprite(c.w, c.self, "mysticlight");
  // Has to follow keep_frame_sprite, which sets the speed to 1.
  c.self.image_speed = 0.2;
}
// Acts on the toucher, not the light: its motion is set to 20 straight up at each collision.
void light_lifts(Ctx& c) { c.other->set_motion(90, 20); }

void rock_breaks(Ctx& c) {
  c.w.sound.play("EXPLOSIVES");
  c.w.destroy(c.self);
}

// --- decor with a random start frame ---
struct Decor {
  const char* name;
  const char* sprite;
  // Upper bound of the random start frame, with 0 as the lower.
  int last_frame;
  double alpha;
  bool white_blend;
};

// Position gives the type number: STAR at index 6 is 21586. Backdrops begin at 21600, so the table
// can hold 20 rows.
constexpr std::array<Decor, 9> kDecor = {{
    {"PHOENIXFIRE", "purplefire", 10, 1, false},
    {"BLACFLAMED", "theblacflame", 7, 0.5, true},
    {"FLAMEED", "flamee", 7, 0.5, true},
    {"BIGFLAME", "biblacflame", 7, 0.5, true},
    {"MEDBLACFLAMEOBJ", "medblacflame", 7, 0.5, true},
    {"DRKFLAMEHOLDER", "darkflameholder", 6, 1, false},
    {"STAR", "starr", 13, 1, false},
    {"BLUELAVADARK", "bluelaval", 10, 1, false},
    {"WATERDRACONAN", "draconanlava", 13, 1, false},
}};

template <size_t I>
void decor_create(Ctx& c) {
  const Decor& d = kDecor[I];
  c.w.set_sprite(c.self, d.sprite);
  c.self.image_index = c.w.rng.range(0, d.last_frame);
  c.self.image_speed = 1;
  c.self.image_alpha = d.alpha;
  if (d.white_blend) c.self.image_blend = bgr(255, 255, 255);
}

// --- clouds drifting out of step ---
void puff_one_create(Ctx& c) { c.w.timeline_start(c.self, "CLOUDSMOVE", true, 40); }
void puff_two_create(Ctx& c) { c.w.timeline_start(c.self, "CLOUDSMOVE", true, 120); }
void drift_right(Ctx& c) { c.self.set_motion(0, 2); }
void drift_left(Ctx& c) { c.self.set_motion(180, 2); }
// Closes the cycle by starting the timeline again from 0, without the head start the puffs had at
// creation.
void drift_again(Ctx& c) { c.w.timeline_start(c.self, "CLOUDSMOVE", false, 0); }

// --- timed drops ---
void bonus_drop(World& w, Instance& runner, bool last) {
  // The rolls form a chain, so at most one item drops and each rarer one is tried only after those
  // before it fail.
  int item = kNoType;
  if (w.rng.chance(2))
    item = COINONE;
  else if (w.rng.chance(100))
    item = EXTRALIFEITEM;
  else if (w.rng.chance(150))
    item = CONTINUEITEM;
  // When the last moment drops nothing, the runner's timeline is wound back to 0 for another
  // round; when it drops an item, the position is left alone.
  if (item != kNoType)
    w.create_moving(item, w.rng.real(640), 0, 16, 270);
  else if (last)
    runner.timeline.position = 0;
}
void bonus_moment(Ctx& c) { bonus_drop(c.w, c.self, false); }
void bonus_last_moment(Ctx& c) { bonus_drop(c.w, c.self, true); }

void blood_drip_moment(Ctx& c) { create_named(c.w, "BLOODDRIPPYOBJ", c.self.x, c.self.y); }

// Both walkers start at the runner's own position, heading down at 16.
void zombies_first(Ctx& c) {
  c.w.create_moving(EYESPOOKER, c.self.x, c.self.y, 16, 270);
  c.w.create_moving(DEADMOURNER, c.self.x, c.self.y, 16, 270);
}
void zombies_second(Ctx& c) {
  c.w.create_moving(CREEPER, c.self.x, c.self.y, 16, 270);
  c.w.create_moving(MRCRAWLY, c.self.x, c.self.y, 16, 270);
}

}  // namespace

void install_props(Assets& assets) {
  Registry& r = assets.types;
  TypeBuilder vase = r.define(ANCIENTVASE, "ANCIENTVASE");
  vase.sprite("ancientvase");
  for (int kind : kVaseBreakers) vase.collide(kind, vase_hit);

  r.define(MINECART, "MINECART").sprite("minecart").on(Ev::Create, cart_load);
  r.define(MOVLEFTCART, "MOVLEFTCART")
      .sprite("minecart")
      .on(Ev::Create, moving_cart_create)
      .collide(TURNLEFTMARK, cart_turns)
      .collide(TURNRIGHTMARK, cart_turns);
  r.define(WINDER, "WINDER").sprite("winder").on(Ev::Create, winder_create);
  r.define(LIGHTGRAVITATOR, "LIGHTGRAVITATOR").sprite("mysticlight").on(Ev::Create, light_create).collide(PLAYERDUMMY, light_lifts);
  r.define(ROCCA, "ROCCA").sprite("rocca").collide(ROCCABREAKER, rock_breaks);
  // The weapons break the target; it has no motion of its own, so one they lift keeps rising until it
  // has left the scene, and then it goes.
  r.define(STRAWTARGET, "STRAWTARGET").sprite("strawtarget").on(Ev::OutsideScene, destroy_self);

  [&]<size_t... I>(std::index_sequence<I...>) {
    (r.define(kFirstDecor + static_cast<int>(I), kDecor[I].name).sprite(kDecor[I].sprite).on(Ev::Create, decor_create<I>), ...);
  }(std::make_index_sequence<kDecor.size()>{});

  r.define(WHITEPUFFYONE, "WHITEPUFFYONE").sprite("whitepuffy").on(Ev::Create, puff_one_create);
  r.define(WHITEPUFFYTWO, "WHITEPUFFYTWO").sprite("whitepuffy").on(Ev::Create, puff_two_create);

  TimelineTable& t = assets.timelines;
  // The puffs start 40 and 120 steps in, so they drift out of step.
  t.define(30, "CLOUDSMOVE");
  // Each leg lasts 80 steps at speed 2, about 160 px, so left and right cancel out. Starting at
  // 40, the first puff meets the left turn at 80; starting at 120, the second meets the right turn
  // at 160, so they drift in opposite directions.
  t.add_moment(30, 0, drift_right);
  t.add_moment(30, 80, drift_left);
  t.add_moment(30, 160, drift_right);
  t.add_moment(30, 240, drift_left);
  t.add_moment(30, 320, drift_again);

  t.define(12, "BONUSDROPPINGS");
  for (double time : {0.0, 30.0, 60.0, 90.0}) t.add_moment(12, time, bonus_moment);
  // The fifth moment alone uses the handler that can rewind, so a round always covers all five
  // tries.
  t.add_moment(12, 120, bonus_last_moment);

  t.define(13, "DRIPPBLOOD");
  for (double time : {0.0, 20.0, 40.0}) t.add_moment(13, time, blood_drip_moment);

  t.define(15, "ZOMBIES");
  t.add_moment(15, 0, zombies_first);
  t.add_moment(15, 60, zombies_second);
}

}  // namespace veldra::stage
