/*
 * Registers a stage's hazards, many of them small state machines: a trap waits, looks for a
 * warrior, then turns in place into a second type that falls, grabs or rises. State stays mostly
 * in the instance (motion, alarm, image); the shared values written are healthpone and the score.
 * Hands and spikes come from constexpr tables whose row index is a template argument, so
 * install_traps binds a separate handler for each row. The fence and smash block cycles depend on
 * a changed instance running the Create handler of its new type.
 */
#include "stage/traps.hpp"

#include <array>
#include <cmath>

#include "stage/effects.hpp"
#include "stage/gibs.hpp"

namespace veldra::stage {

namespace {


// --- bat fence: discharges every 88 steps plus one animation ---
void fence_arm(Ctx& c) { c.self.alarm[0] = 88; }
void fence_start(Ctx& c) { c.w.change(c.self, BATFENCEANIM, true); }
// The change back must come with BATFENCE1's Create, since fence_arm there sets the alarm for the
// next round. The spark is a separate instance, so the fence can wait again while it plays.
void fence_discharge(Ctx& c) {
  c.w.change(c.self, BATFENCE1, true);
  c.w.create(ELECTRIC, c.self.x, c.self.y);
}

// --- hands that seize a warrior ---
struct Hand {
  int number;
  const char* name;
  const char* sprite;
  // The type the hand turns into on a touch; define_hands gives it a sprite and no collision
  // handler, so the grab is not repeated by this code.
  int grab;
  const char* grab_name;
  const char* grab_sprite;
};

constexpr std::array<Hand, 6> kHands = {{
    {GRASSHANDR, "GRASSHANDR", "grasshandR", GRASSHANDGRAB, "GRASSHANDGRAB", "grasshandgrabR"},
    {GRASSHANDL, "GRASSHANDL", "grasshandL", GRASSHANDGRABL, "GRASSHANDGRABL", "grasshandgrabL"},
    {DESERTHANDR, "DESERTHANDR", "deserthandR", DESERTHANDGRAB, "DESERTHANDGRAB", "deserthandgrabR"},
    {DESERTHANDL, "DESERTHANDL", "deserthandL", DESERTHANDGRABL, "DESERTHANDGRABL", "deserthandgrabL"},
    {BLOODHANDR, "BLOODHANDR", "bloodhandR", BLOODHANDGRAB, "BLOODHANDGRAB", "bloodhandgrabR"},
    {BLOODHANDL, "BLOODHANDL", "bloodhandL", BLOODHANDGRABL, "BLOODHANDGRABL", "bloodhandgrabL"},
}};

// The row is fixed at compile time, so each instantiation is a handler of its own that needs no
// lookup by type.
template <size_t I>
void hand_grabs(Ctx& c) {
  // Writes zero outright instead of subtracting, so the health left before the touch makes no
  // difference.
  c.g.healthpone = 0;
  c.w.change(c.self, kHands[I].grab, true);
  c.w.sound.play("DISAPPEARS");
}

// The comma fold goes through the rows in order and defines two types for each, the waiting hand
// and its grab.
template <size_t... I>
void define_hands(Registry& r, std::index_sequence<I...>) {
  ((r.define(kHands[I].number, kHands[I].name).sprite(kHands[I].sprite).collide(PLAYERDUMMY, hand_grabs<I>),
    r.define(kHands[I].grab, kHands[I].grab_name).sprite(kHands[I].grab_sprite)),
   ...);
}

// --- falling spikes ---
constexpr int kIceSmoke = bgr(128, 255, 255);
constexpr int kDarkSmoke = bgr(64, 128, 128);

// One spike and floor pair with the look of its smoke. A spike has one row for each floor it
// breaks on, and a pair without a row gets no shatter handler.
struct Shatter {
  int spike;
  int floor;
  BurstSize size;
  int color;
  bool at_floor;  // the smoke stands on the floor, else at the spike
};

constexpr std::array<Shatter, 10> kShatters = {{
    {ICESPIKEFALL, MAINFLOORSOLID, BurstSize::Medium, kIceSmoke, false},
    {ICESPIKEFALL, MAINFLOOR, BurstSize::Medium, kIceSmoke, false},
    {SPIKEUNDER, MAINFLOORSOLID, BurstSize::Medium, kIceSmoke, true},
    {SPIKEUNDER, MAINFLOOR, BurstSize::Small, kDarkSmoke, true},
    {SPIKEUNDERFALL, UNDERSPIKEFLOOR, BurstSize::Small, kDarkSmoke, true},
    {EMERALDSPIKEFALL, EMERALDSPIKEFLOOR, BurstSize::Medium, kIceSmoke, true},
    {EMERALDSPIKEFALL, SHATTERFLOOR, BurstSize::Medium, kIceSmoke, true},
    {BUBBLESPIKEFALL, BUBBLESPIKEFLOOR, BurstSize::Medium, kIceSmoke, true},
    {BUBBLESPIKEFALL, EMERALDSPIKEFLOOR, BurstSize::Medium, kIceSmoke, true},
    {BUBBLESPIKEFALL, SHATTERFLOOR, BurstSize::Medium, kIceSmoke, true},
}};

template <size_t I>
void shatter(Ctx& c) {
  const Shatter& s = kShatters[I];
  // Only a falling spike breaks, and only while its origin is less than 8 px below the floor's.
  // With the floor at y 400, a spike at 407 shatters and one at 408 does not.
  if (!(c.self.vspeed() > 0 && c.self.y < c.other->y + 8)) return;
  c.w.sound.play("SHATTER");
  // This may refer to the spike itself, so the burst has to read the position before the spike is
  // destroyed.
  const Instance& at = s.at_floor ? *c.other : c.self;
  c.w.burst(BurstKind::Smoke, s.size, s.color, at.x, at.y, true);
  c.w.destroy(c.self);
}

// Looks 200 px below the spike. The change starts the ICESPIKEFALL animation, and the drop waits
// for its end.
void ice_spike_watch(Ctx& c) {
  if (warrior_at(c.w, c.self, 0, 200)) c.w.change(c.self, ICESPIKEFALL, true);
}
// set_motion replaces the speed, so further animation ends during the fall leave it at 12 instead
// of adding up.
void ice_spike_drop(Ctx& c) { c.self.set_motion(270, 12); }
void spike_under_watch(Ctx& c) {
  if (warrior_at(c.w, c.self, 0, 200)) c.w.change(c.self, SPIKEUNDERFALL, true);
}
// Turning into SPIKEUNDERFALL gives no speed by itself; this Step must also find a warrior below.
// Once set, the speed of 16 lasts even if the warrior walks away.
void spike_fall_when_below(Ctx& c) {
  if (warrior_at(c.w, c.self, 0, 200)) c.self.set_vspeed(16);
}
void spike_fall_always(Ctx& c) { c.self.set_vspeed(16); }

struct Spike {
  int number;
  const char* name;
  const char* sprite;
  // Either handler may be nullptr and is passed to the builder as it is, so on() has to accept
  // that.
  Handler step;
  Handler animation_end;
};

constexpr std::array<Spike, 6> kSpikes = {{
    {ICESPIKE, "ICESPIKE", "icespike", ice_spike_watch, nullptr},
    {ICESPIKEFALL, "ICESPIKEFALL", "icespikefall", nullptr, ice_spike_drop},
    {SPIKEUNDER, "SPIKEUNDER", "spikeunder", spike_under_watch, nullptr},
    {SPIKEUNDERFALL, "SPIKEUNDERFALL", "spikeunder", spike_fall_when_below, nullptr},
    {EMERALDSPIKEFALL, "EMERALDSPIKEFALL", "emeraldspike", spike_fall_when_below, nullptr},
    {BUBBLESPIKEFALL, "BUBBLESPIKEFALL", "bubblespike", spike_fall_always, nullptr},
}};

// --- acid drips ---
void dripper_create(Ctx& c) {
  // A random first image puts drippers out of step with one another, as each lets a drop go when
  // its animation ends.
  c.self.image_index = c.w.rng.range(0, 28);
  c.self.image_speed = 1;
}
void dripper_drips(Ctx& c) { c.w.create(ACIDDRIP, c.self.x, c.self.y); }
void dripper_on_acid(Ctx& c) {
  c.w.sound.play("EMBERS");
  c.w.burst(BurstKind::RisingSmoke, BurstSize::Small, bgr(64, 0, 0), c.self.x, c.self.y, false);
  c.w.destroy(c.self);
}

void drop_falls(Ctx& c) { c.self.set_motion(270, 20); }
void drop_create(Ctx& c) {
  // A timer of 0 would never fire and leave the drop hanging for ever; it falls at once instead.
  int wait = c.w.rng.range(0, 100);
  if (wait > 0)
    c.self.alarm[0] = wait;
  else
    drop_falls(c);
}
void drop_on_floor(Ctx& c) {
  c.w.burst(BurstKind::RisingSmoke, BurstSize::Small, bgr(140, 149, 77), c.self.x, c.self.y, true);
  c.w.destroy(c.self);
}
void drop_on_acid(Ctx& c) {
  c.w.burst(BurstKind::RisingSmoke, BurstSize::Small, bgr(64, 0, 0), c.self.x, c.self.y, false);
  c.w.destroy(c.self);
}

// A warrior touching a drip: a stomp squashes it (dripper or drop) and
// bounces the warrior; walking into a drop only removes the drop.
template <bool kIsDropper>
void acid_touch(Ctx& c) {
  c.self.set_hspeed(-c.self.hspeed());
  if (stomping(*c.other, c.self, 8)) {
    c.w.sound.play("SQUISH");
    c.w.destroy(c.self);
    // Replaces the warrior's whole motion, sideways speed included, with 4 upwards.
    c.other->set_motion(90, 4);
  } else if (!kIsDropper) {
    c.w.destroy(c.self);
  }
}

// --- smash block ---
void smash_watch(Ctx& c) {
  // Looks 160 px to each side, not below, so the block starts down before the warrior is under it.
  if (warrior_at(c.w, c.self, -160, 0) || warrior_at(c.w, c.self, 160, 0)) c.self.set_motion(270, 12);
}
void smash_stop(Ctx& c) { c.self.set_speed(0); }
void smash_bottom(Ctx& c) { c.w.change(c.self, SMASHBLOCKUP, true); }
// Belongs to SMASHBLOCK alone; SMASHBLOCKUP has no handler for the warrior, so a rising block does
// not crush.
void smash_crush(Ctx& c) {
  c.w.create(BLOODSPLATTER, c.other->x, c.other->y);
  c.g.healthpone = 0;
}
void smash_rise(Ctx& c) { c.self.set_motion(90, 4); }
// The speed is cleared before the change because SMASHBLOCK has no Create handler to stop the
// rise.
void smash_rest(Ctx& c) {
  c.self.set_speed(0);
  c.w.change(c.self, SMASHBLOCK, true);
}

// --- twister ---
void twister_create(Ctx& c) {
  c.self.image_blend = bgr(255, 255, 255);
  c.self.image_alpha = 0.5;
  c.self.set_speed(0);
}
void twister_watch(Ctx& c) {
  // add_motion adds to the present motion: a warrior found there on two steps in a row brings the
  // speed from 0 to 9, then 18.
  if (warrior_at(c.w, c.self, -1000, 0)) c.self.add_motion(180, 9);
}
void twister_lifts(Ctx& c) {
  // Adds the lift to the warrior's own motion, so sideways speed is kept, unlike the bounce in
  // acid_touch.
  c.other->add_motion(90, 8);
  create_named(c.w, "HURTS", c.other->x, c.other->y);
}

// --- vine ---
int temp_key() {
  static const int key = var_key("temp");
  return key;
}
// A random starting phase keeps vines from swinging in unison.
void vine_create(Ctx& c) { c.self.set_var(temp_key(), c.w.rng.real(90)); }
void vine_swing(Ctx& c) {
  // A reference into the instance's variable, so the addition is stored. The sine takes radians:
  // at 0.02 a step a full swing lasts about 314 steps, between -75 and 75 degrees.
  double& temp = c.self.var_ref(temp_key());
  temp += 0.02;
  c.self.image_angle = std::sin(temp) * 75;
}

// --- breakable and falling pieces ---
void wrap_create(Ctx& c) { c.self.y += 20; }
void wrap_step(Ctx& c) { floor_follow(c.w, c.self); }
void wrap_lands(Ctx& c) {
  // Closes the last gap before stopping: falling at 10 with the floor 4 px below, the block moves
  // down 4 instead of halting in the air. The speed is then cleared in either case.
  if (c.self.vspeed() > 0 && !c.w.place_free(c.self, c.self.x, c.self.y + c.self.vspeed()))
    c.w.move_contact_solid(c.self, 270, c.self.vspeed());
  c.self.set_vspeed(0);
}
void wrap_breaks(Ctx& c) {
  c.w.burst(BurstKind::Smoke, BurstSize::Medium, kIceSmoke, c.self.x, c.self.y, true);
  c.w.destroy(c.self);
  c.w.score += 100;
  c.w.sound.play("SHATTER");
}

void rubble_create(Ctx& c) { c.self.add_motion(270, c.w.rng.range(16, 20)); }
// Wraps vertically only, so a piece that leaves at the bottom comes in again at the top until a
// warrior breaks it.
void rubble_wraps(Ctx& c) { c.w.move_wrap(c.self, false, true, 0); }
void rubble_breaks(Ctx& c) {
  c.w.burst(BurstKind::Smoke, BurstSize::Medium, bgr(64, 0, 128), c.self.x, c.self.y, true);
  c.w.destroy(c.self);
}

void rubble_moment(Ctx& c) {
  for (int type : {ARUBBLE, BRUBBLE, CRUBBLE}) c.w.create(type, c.w.rng.range(40, 1240), 0);
}

}  // namespace

void install_traps(Assets& assets) {
  Registry& r = assets.types;
  r.define(BATFENCE1, "BATFENCE1").sprite("batfence").on(Ev::Create, fence_arm).alarm(0, fence_start);
  r.define(BATFENCEANIM, "BATFENCEANIM").sprite("batfenceanim").on(Ev::AnimationEnd, fence_discharge);
  // The spark a fence throws goes at the end of its animation.
  r.define(ELECTRIC, "ELECTRIC").sprite("electricspark").on(Ev::AnimationEnd, destroy_self);

  define_hands(r, std::make_index_sequence<kHands.size()>{});

  // Spikes, each with the floor handlers of its shatter rows; they hurt a
  // warrior they touch as members of the hurting enemy kind.
  for (const Spike& spike : kSpikes) {
    // The builder is kept because the collision handlers are added to the same type further down.
    TypeBuilder b = r.define(spike.number, spike.name);
    b.parent(obj::ENEMYDUMMYHURT).sprite(spike.sprite).on(Ev::Step, spike.step).on(Ev::AnimationEnd, spike.animation_end);
    if (spike.number != ICESPIKE) b.on(Ev::OutsideScene, leave_unless_above);
    // shatter<I> needs a constant index while the spike is known only at run time, so the fold
    // tries every row and binds the matching ones. ICESPIKEFALL gets two floors, ICESPIKE none.
    [&]<size_t... I>(std::index_sequence<I...>) {
      ((kShatters[I].spike == spike.number ? (void)b.collide(kShatters[I].floor, shatter<I>) : (void)0), ...);
    }(std::make_index_sequence<kShatters.size()>{});
  }

  r.define(ACIDDRIPER, "ACIDDRIPER")
      .sprite("acidbloodrippy")
      .on(Ev::Create, dripper_create)
      .on(Ev::AnimationEnd, dripper_drips)
      .on(Ev::OutsideScene, destroy_self)
      .collide(ACIDFLOOR, dripper_on_acid)
      .collide(PLAYERDUMMY, acid_touch<true>);
  r.define(ACIDDRIP, "ACIDDRIP")
      .sprite("aciddrip")
      .on(Ev::Create, drop_create)
      .alarm(0, drop_falls)
      .on(Ev::OutsideScene, destroy_self)
      .collide(MAINFLOORSOLID, drop_on_floor)
      .collide(MAINFLOOR, drop_on_floor)
      .collide(ACIDFLOOR, drop_on_acid)
      .collide(PLAYERDUMMY, acid_touch<false>);

  // SMASHBLOCK and SMASHBLOCKUP form one cycle: down to TURNLEFTMARK, up to SMASHSTOPMARK, then
  // watching again.
  r.define(SMASHBLOCK, "SMASHBLOCK")
      .sprite("smashblock")
      .on(Ev::Step, smash_watch)
      .collide(SMASHSTOPMARK, smash_stop)
      .collide(TURNLEFTMARK, smash_bottom)
      .collide(PLAYERDUMMY, smash_crush);
  r.define(SMASHBLOCKUP, "SMASHBLOCKUP").sprite("smashblock").on(Ev::Create, smash_rise).collide(SMASHSTOPMARK, smash_rest);

  r.define(TWIZTER, "TWIZTER").sprite("twizter").on(Ev::Create, twister_create).on(Ev::Step, twister_watch).collide(PLAYERDUMMY, twister_lifts);
  r.define(VINE, "VINE").sprite("vine").on(Ev::Create, vine_create).on(Ev::Step, vine_swing);

  r.define(WRAPBLOCK, "WRAPBLOCK")
      .sprite("wrapblock")
      .on(Ev::Create, wrap_create)
      .on(Ev::Step, wrap_step)
      .collide(MAINFLOORSOLID, wrap_lands)
      .collide(PLAYERDUMMY, wrap_breaks);
  r.define(ARUBBLE, "ARUBBLE").sprite("arubble").on(Ev::Create, rubble_create).on(Ev::OutsideScene, rubble_wraps).collide(PLAYERDUMMY, rubble_breaks);
  r.define(BRUBBLE, "BRUBBLE").sprite("brubble");
  r.define(CRUBBLE, "CRUBBLE").sprite("crubble");

  assets.timelines.define(20, "RUBBLEFALL");
  // Each moment makes one piece of each of the three types, so a full run drops nine.
  for (double t : {0.0, 30.0, 60.0}) assets.timelines.add_moment(20, t, rubble_moment);
}

}  // namespace veldra::stage
