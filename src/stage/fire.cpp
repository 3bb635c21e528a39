/*
 * Sets up the fire hazards as emitters driven by timelines and the pieces they create. An emitter
 * starts its sequence by name in its Create handler, and the moments registered in install_fire
 * spawn pieces, remove them or move the sequence to another position. Debris and standing poppers
 * handle warrior contact themselves through fire_touch, which shares the global hurtme flag with
 * the rest of the game. When such a touch clears that flag, a single FIREHURTGATE instance counts
 * down and sets it again.
 */
#include "stage/fire.hpp"

#include "stage/effects.hpp"

namespace veldra::stage {

namespace {

// The fire pieces fall at 0.5 while nothing solid lies under them, never faster than 12.
void fall_rule(Ctx& c) {
  if (c.self.vspeed() > 12) c.self.set_vspeed(12);
  c.self.gravity_direction = 270;
  // Probes one pixel below for a solid. Solid ground only switches the acceleration off; this
  // handler does not clear any vertical speed already gained.
  c.self.gravity = c.w.place_free(c.self, c.self.x, c.self.y + 1) ? 0.5 : 0;
}

// --- poppers: every moment makes every emitter in the scene emit ---
template <bool kLeft, bool kRight>
void pop_moment(Ctx& c) {
  // Each emitter runs its own POPLINE, and each run serves all emitters. With three emitters
  // reaching moment 0, the handler runs three times and creates 9 FIREPOPLEFT pieces, not 3.
  c.w.for_each(POPPEREMBERS, [&](Instance& e) {
    if (kLeft) c.w.create(FIREPOPLEFT, e.x, e.y);
    if (kRight) c.w.create(FIREPOPRIGHT, e.x, e.y);
  });
}
void embers_create(Ctx& c) { c.w.timeline_start(c.self, "POPLINE", true); }
void pop_left_create(Ctx& c) { c.self.set_motion(135, 15); }
void pop_right_create(Ctx& c) { c.self.set_motion(45, 15); }
void debris_create(Ctx& c) { c.self.set_motion(270, 15); }
// The standing popper is reused rather than destroyed: it goes back to its starting point and the
// speed it left with is cleared.
void popper_returns(Ctx& c) {
  c.self.x = c.self.xstart;
  c.self.y = c.self.ystart;
  c.self.set_speed(0);
}

// --- the hurt gate a fire touch closes ---
void gate_wait(Ctx& c) { c.self.alarm[0] = kFireGateSteps; }
void gate_reopen(Ctx& c) {
  // A real hit in the meantime reopens the gate itself at the end of its flash.
  if (c.g.hurtme == 0 && !hurt_flash_running(c.w)) c.g.hurtme = 1;
  c.w.destroy(c.self);
}
// Keeps one gate at most, restarting its alarm if it exists. A second gate would let the older
// alarm reopen hurtme too early; this way a touch 20 steps into a wait still gets the full 30
// steps.
void close_gate_for_a_while(World& w) {
  if (Instance* gate = w.first(FIREHURTGATE))
    gate->alarm[0] = kFireGateSteps;
  else
    w.create(FIREHURTGATE, 0, 0);
}

// A warrior touching a debris or a standing popper: a stomp squashes it
// (the standing popper counts it twice); a standing warrior facing sideways
// is pushed back and the hurt gate closes, without a hit.
template <int kTimes>
void fire_touch(Ctx& c) {
  Instance& warrior = *c.other;
  // For a piece at y 300, a falling warrior at y 356 squashes it, while one at y 357 does not.
  if (stomping(warrior, c.self, 57)) {
    // With kTimes at 2 the popper gives 200 points, two splatters and two smoke bursts. The bounce
    // is set rather than added, so repeating it does not make it stronger.
    for (int k = 0; k < kTimes; ++k) {
      c.w.sound.play("SQUISH");
      c.w.burst(BurstKind::RisingSmoke, BurstSize::Medium, bgr(85, 0, 0), c.self.x, c.self.y, true);
      warrior.set_motion(90, 4);
      c.w.create(ENEMYBLOODSPLATTER, c.self.x, c.self.y);
      c.w.score += 100;
    }
    c.w.destroy(c.self);
  } else if (warrior.vspeed() == 0 && c.g.hurtme == 1 && (c.g.direc == 1 || c.g.direc == -1)) {
    warrior.set_hspeed(-warrior.hspeed());
    // Clearing the flag also stops the next step's contact from reversing the warrior's speed
    // again, which would push him back into the fire.
    c.g.hurtme = 0;
    close_gate_for_a_while(c.w);
  }
}

// --- other fire ---
void spinner_smoke(Ctx& c) {
  c.w.burst(BurstKind::RisingSmoke, BurstSize::Medium, bgr(239, 100, 16), c.self.x, c.self.y, true);
}

void spitter_l_create(Ctx& c) { c.w.timeline_start(c.self, "DRAGONBREATHLINEL", true); }
void spitter_r_create(Ctx& c) { c.w.timeline_start(c.self, "DRAGONBREATHLINER", true); }
// Gives each spitter its own delay before the first breath at 450: a jump to 440 leaves 10 units
// to wait, a jump to 200 leaves 250.
void breath_jump(Ctx& c) { c.self.timeline.position = c.w.rng.range(0, 440); }
template <int kBreath>
void breath_on(Ctx& c) {
  c.w.create(kBreath, c.self.x, c.self.y);
}
template <int kBreath>
void breath_off(Ctx& c) {
  // Breath pieces hold no link to the spitter that made them, so this clears the whole kind from
  // the scene, including pieces from other spitters facing the same way.
  c.w.for_each(kBreath, [&](Instance& b) { c.w.destroy(b); });
}

// A random start sets the fires out of step: one that starts at 120 shoots next at 150, one that
// starts at 10 at 50.
void skull_fire_create(Ctx& c) { c.w.timeline_start(c.self, "SHOOTBLSKULLS", false, c.w.rng.range(0, 190)); }
void skull_volley(Ctx& c) { c.w.create_moving(BLSKULLS, c.self.x, c.self.y, 30, 90); }
// Moment 200 shoots and rewinds to 0, where no moment is registered. The next volley comes at 50,
// so the spacing of 50 holds across the rewind.
void skull_volley_again(Ctx& c) {
  skull_volley(c);
  c.self.timeline.position = 0;
}
void skull_create(Ctx& c) {
  c.self.image_blend = bgr(255, 255, 255);
  c.self.image_alpha = 0.6;
}
void blue_skull_moment(Ctx& c) {
  c.w.sound.play("EMBERS");
  c.w.create(BLSKULLS, c.self.x, c.self.y);
  // The next skull comes at the first moment after the landing point: from 60 that is 75, from 112
  // it is 125. The wait therefore varies but does not exceed 25.
  c.self.timeline.position = c.w.rng.range(0, 112);
}

void sky_fire_create(Ctx& c) { c.w.timeline_start(c.self, "FIREOVSKY", true); }
void sky_fire_moment(Ctx& c) {
  const View& v = c.w.views[0];
  // Starts on the top edge of view 0, at a random x within 640 of its left edge, so the fire
  // follows the camera.
  c.w.create(FIREFROMSKY, v.x + c.w.rng.real(640), v.y);
}
void sky_piece_create(Ctx& c) {
  c.w.burst(BurstKind::Smoke, BurstSize::Medium, bgr(207, 107, 73), c.self.x, c.self.y, true);
  // Down and to the left, about 24 pixels per step on each axis.
  c.self.set_motion(225, 34);
}

}  // namespace

void install_fire(Assets& assets) {
  Registry& r = assets.types;
  r.define(POPPEREMBERS, "POPPEREMBERS").sprite("popperembers").on(Ev::Create, embers_create);
  r.define(FIREPOPLEFT, "FIREPOPLEFT").sprite("firepop").on(Ev::Create, pop_left_create).on(Ev::Step, fall_rule).on(Ev::OutsideScene, destroy_self);
  r.define(FIREPOPRIGHT, "FIREPOPRIGHT").sprite("firepop").on(Ev::Create, pop_right_create).on(Ev::Step, fall_rule).on(Ev::OutsideScene, destroy_self);
  r.define(FIREDEBRI, "FIREDEBRI")
      .sprite("firedebri")
      .on(Ev::Create, debris_create)
      .on(Ev::Step, fall_rule)
      .on(Ev::OutsideScene, destroy_self)
      .collide(PLAYERDUMMY, fire_touch<1>);
  r.define(FIREPOPPERUP, "FIREPOPPERUP").sprite("firepopperup").on(Ev::OutsideScene, popper_returns).collide(PLAYERDUMMY, fire_touch<2>);
  r.define(FIREHURTGATE, "FIREHURTGATE").visible(false).on(Ev::Create, gate_wait).alarm(0, gate_reopen);

  r.define(FIRESPINNER, "FIRESPINNER").parent(obj::ENEMYDUMMYHURT).sprite("firespinner").on(Ev::Step, spinner_smoke);
  r.define(FIRESPITTERL, "FIRESPITTERL").sprite("firespitterL").on(Ev::Create, spitter_l_create);
  r.define(FIRESPITTERR, "FIRESPITTERR").sprite("firespitterR").on(Ev::Create, spitter_r_create);
  r.define(DRAGBREATHL, "DRAGBREATHL").parent(obj::ENEMYDUMMYHURT).sprite("dragbreathL");
  r.define(DRAGBREATHR, "DRAGBREATHR").parent(obj::ENEMYDUMMYHURT).sprite("dragbreathR");
  r.define(BLSKULLFIRE, "BLSKULLFIRE").sprite("blskullfire").on(Ev::Create, skull_fire_create);
  r.define(BLSKULLS, "BLSKULLS").parent(obj::ENEMYDUMMYHURT).sprite("blskulls").on(Ev::Create, skull_create).on(Ev::OutsideScene, destroy_self);
  r.define(FIREFIREGO, "FIREFIREGO").visible(false).on(Ev::Create, sky_fire_create);
  r.define(FIREFROMSKY, "FIREFROMSKY").parent(obj::ENEMYDUMMYHURT).sprite("firefromsky").on(Ev::Create, sky_piece_create).on(Ev::OutsideScene, leave_unless_above);

  // Moment times: the random jumps of the spitters (0 to 440) and the skull
  // fires (0 to 190, 0 to 112) always land before their sequence's last moment.
  TimelineTable& t = assets.timelines;
  // The number passed to define must match the one in the add_moment calls, while the Create
  // handlers find the sequence by its name. Left pieces pop at 0, 20 and 40, right ones at 40 and
  // 60, so both sides fire together once.
  t.define(32, "POPLINE");
  t.add_moment(32, 0, pop_moment<true, false>);
  t.add_moment(32, 20, pop_moment<true, false>);
  t.add_moment(32, 40, pop_moment<true, true>);
  t.add_moment(32, 60, pop_moment<false, true>);

  t.define(17, "DRAGONBREATHLINEL");
  t.define(18, "DRAGONBREATHLINER");
  t.add_moment(17, 0, breath_jump);
  t.add_moment(18, 0, breath_jump);
  t.add_moment(17, 450, breath_on<DRAGBREATHL>);
  t.add_moment(18, 450, breath_on<DRAGBREATHR>);
  t.add_moment(17, 480, breath_off<DRAGBREATHL>);
  t.add_moment(18, 480, breath_off<DRAGBREATHR>);
  t.add_moment(17, 530, breath_on<DRAGBREATHL>);
  t.add_moment(18, 530, breath_on<DRAGBREATHR>);
  t.add_moment(17, 560, breath_off<DRAGBREATHL>);
  t.add_moment(18, 560, breath_off<DRAGBREATHR>);

  t.define(19, "SHOOTBLSKULLS");
  t.add_moment(19, 50, skull_volley);
  t.add_moment(19, 100, skull_volley);
  t.add_moment(19, 150, skull_volley);
  t.add_moment(19, 200, skull_volley_again);

  t.define(2, "BLUEFIRESKULLS");
  for (double time : {0.0, 25.0, 50.0, 75.0, 100.0, 125.0}) t.add_moment(2, time, blue_skull_moment);

  t.define(33, "FIREOVSKY");
  for (double time : {0.0, 10.0, 20.0, 30.0, 40.0, 50.0, 60.0}) t.add_moment(33, time, sky_fire_moment);
}

}  // namespace veldra::stage
