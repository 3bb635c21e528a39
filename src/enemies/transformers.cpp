// The transformers: enemies that change into another type when the player
// comes near. SKINNED bursts into an attack form that ends in blood; the
// biting fish swim, leap and swim on; the dormant creeper rises into a
// walker; the hanging bat drops into flight.
#include <utility>

#include "enemies/chargers.hpp"
#include "enemies/enemy_template.hpp"
#include "enemies/fish_rows.hpp"
#include "enemies/objects.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"

namespace veldra {

namespace {

using enemy::Side;

// The sprite of a facing test, by name, while the instance moves exactly that way.
void face_named(World& w, Instance& self, const char* left, const char* right) {
  const double d = self.direction();
  if (d != enemy::kLeft && d != enemy::kRight) return;
  w.set_sprite(self, d == enemy::kLeft ? left : right);
  self.image_speed = 1;
}

template <int Speed>
void walk_right(Ctx& c) { enemy::set_walk(c.self, enemy::kRight, Speed); }
template <int Speed>
void walk_left(Ctx& c) { enemy::set_walk(c.self, enemy::kLeft, Speed); }

// Walks on the patrol template: solid floors, the markers at `Speed`, the
// enemy wall reversing.
template <int Speed>
TypeBuilder& patrols(TypeBuilder& b) {
  return b.collide(obj::MAINFLOORSOLID, enemy::land_on_solid)
      .collide(obj::TURNRIGHTMARK, walk_right<Speed>)
      .collide(obj::TURNLEFTMARK, walk_left<Speed>)
      .collide(obj::ENEMYWALL, enemy::reverse_at_wall);
}

// ---- SKINNED and its attack forms ----

// The blood an attack ends in.
constexpr int kSkinnedEnd = stage::ENEMYBLOODSPLATTER;
constexpr int kSkinnedWalk = 4, kAttackMarkerSpeed = 12;
constexpr int kAttackTimer = 60;
constexpr double kSkinnedBand = 100;

void skinned_create(Ctx& c) {
  enemy::set_walk(c.self, enemy::kRight, kSkinnedWalk);
  c.self.set_var(enemy::growl_key(), 1);
}

void skinned_step(Ctx& c) {
  enemy::floor_follow(c.w, c.self);
  face_named(c.w, c.self, "skinnedL", "skinnedR");
  int form = kNoType;
  if (enemy::player_at(c.w, c.self, -kSkinnedBand, 0)) form = obj::SKINNEDATTACKL;
  else if (enemy::player_at(c.w, c.self, kSkinnedBand, 0)) form = obj::SKINNEDATTACKR;
  if (form == kNoType) return;
  c.w.change(c.self, form, true);
  c.w.create(stage::BODYPARTS, c.self.x, c.self.y);
  c.w.set_alarm(c.self, 0, kAttackTimer);
}

void skinned_touch(Ctx& c) { enemy::growl_once(c, "DEADLILONE"); }
void end_in_blood(Ctx& c) { c.w.change(c.self, kSkinnedEnd, true); }

void attack_create(Ctx& c) { c.self.set_speed(0); }
// The left form stands facing its victim.
void left_attack_create(Ctx& c) { enemy::set_walk(c.self, enemy::kLeft, 0); }
void attack_step(Ctx& c) {
  enemy::floor_follow(c.w, c.self);
  face_named(c.w, c.self, "skinnedactionL", "skinnedactionR");
}

void install_skinned(Registry& r) {
  TypeBuilder skinned = r.define(obj::SKINNED, "SKINNED")
                            .parent(obj::ENEMYDUMMYSM)
                            .sprite("skinnedR")
                            .on(Ev::Create, skinned_create)
                            .on(Ev::Step, skinned_step)
                            .alarm(0, end_in_blood)
                            .alarm(enemy::kGrowlTimer, enemy::growl_rested)
                            .collide(obj::PLAYERDUMMY, skinned_touch);
  patrols<kSkinnedWalk>(skinned);
  // The attack forms belong to the hurting kind, which has no timer 0: the
  // 60-step timer their SKINNED started runs out in them harmlessly.
  TypeBuilder attack = r.define(obj::SKINNEDATTACKR, "SKINNEDATTACKR")
                           .parent(obj::ENEMYDUMMYHURT)
                           .sprite("skinnedactionR")
                           .on(Ev::Create, attack_create)
                           .on(Ev::Step, attack_step)
                           .on(Ev::AnimationEnd, end_in_blood);
  patrols<kAttackMarkerSpeed>(attack);
  r.define(obj::SKINNEDATTACKL, "SKINNEDATTACKL")
      .parent(obj::SKINNEDATTACKR)
      .sprite("skinnedactionL")
      .on(Ev::Create, left_attack_create);
}

// ---- the biting fish ----

int biteinwater_key() {
  static const int key = var_key("biteinwater");
  return key;
}

constexpr double way_of(Side side) { return side == Side::Left ? enemy::kLeft : enemy::kRight; }
constexpr Side other(Side side) { return side == Side::Left ? Side::Right : Side::Left; }

template <size_t S, Side D>
void swimmer_create(Ctx& c) { c.self.set_motion(way_of(D), fish::kSwimSpeed); }

template <size_t S, Side D>
void swimmer_end_step(Ctx& c) {
  const double ahead = D == Side::Left ? -fish::kBandAhead : fish::kBandAhead;
  if (enemy::player_at(c.w, c.self, ahead, fish::kBandUp))
    c.w.change(c.self, fish::number(fish::kSets[S], D, fish::Role::Leaps), true);
}

template <size_t S, Side D>
void swimmer_turns(Ctx& c) { c.w.change(c.self, fish::number(fish::kSets[S], other(D), fish::Role::Swims), true); }

// Up at 45 degrees off the level, then down, then on swimming. A leaper is
// made after the timers of its step have counted, and the timers count
// before the motion is applied; set at 20, the first leg would last 19
// moves against the second's 20, and each leap would end 8.5 px lower until
// the fish sank out of its water. So the first leg is set one longer too.
template <size_t S, Side D>
void leaper_create(Ctx& c) {
  c.self.set_var(biteinwater_key(), 0);
  c.self.set_motion(D == Side::Left ? 135 : 45, fish::kLeapSpeed);
  c.w.set_alarm(c.self, 0, fish::kLegSteps + 1);
}
// Timer 1 is set from timer 0's handler, and the timers after the one that
// fired count down in the same step, so it is set one longer.
template <size_t S, Side D>
void leaper_turns_down(Ctx& c) {
  c.self.set_motion(D == Side::Left ? 225 : 315, fish::kLeapSpeed);
  c.w.set_alarm(c.self, 1, fish::kLegSteps + 1);
}
template <size_t S, Side D>
void leaper_lands(Ctx& c) { c.w.change(c.self, fish::number(fish::kSets[S], D, fish::Role::Swims), true); }

// One splash a leap, where the fish's origin lies in its water.
template <size_t S>
void leaper_in_water(Ctx& c) {
  if (c.self.var(biteinwater_key()) != 0) return;
  if (!c.w.instance_position(c.self.x, c.self.y, fish::kSets[S].water)) return;
  c.w.create(stage::WATERSPLASH, c.self.x, c.self.y);
  c.self.set_var(biteinwater_key(), 1);
  c.w.sound.play("SPLASH");
}

template <size_t S, Side D, fish::Role R>
void define_fish(Registry& reg) {
  constexpr const fish::Set& set = fish::kSets[S];
  constexpr int slot = fish::slot(D, R);
  TypeBuilder b = reg.define(fish::number(set, D, R), set.names[slot]).parent(obj::ENEMYDUMMYSM).sprite(set.sprites[slot]);
  if constexpr (R == fish::Role::Swims) {
    b.on(Ev::Create, swimmer_create<S, D>)
        .on(Ev::EndStep, swimmer_end_step<S, D>)
        .collide(D == Side::Left ? obj::TURNRIGHTMARK : obj::TURNLEFTMARK, swimmer_turns<S, D>);
  } else {
    b.on(Ev::Create, leaper_create<S, D>)
        .alarm(0, leaper_turns_down<S, D>)
        .alarm(1, leaper_lands<S, D>)
        .collide(set.water, leaper_in_water<S>);
  }
}

template <size_t... S>
void install_fish(Registry& reg, std::index_sequence<S...>) {
  ((define_fish<S, Side::Left, fish::Role::Swims>(reg), define_fish<S, Side::Right, fish::Role::Swims>(reg),
    define_fish<S, Side::Left, fish::Role::Leaps>(reg), define_fish<S, Side::Right, fish::Role::Leaps>(reg)),
   ...);
}

// ---- the chains ----

constexpr double kCreeperBand = 100, kBatBandBelow = 200, kBatSpeed = 8;

// Each link of a chain makes the next at its own position and goes.
void becomes(Ctx& c, int next) {
  c.w.create(next, c.self.x, c.self.y);
  c.w.destroy(c.self);
}

void creepstiff_end_step(Ctx& c) {
  if (enemy::player_at(c.w, c.self, kCreeperBand, 0) || enemy::player_at(c.w, c.self, -kCreeperBand, 0))
    becomes(c, obj::CREEPAPPEAR);
}
void creepappear_risen(Ctx& c) { becomes(c, obj::CREEPER); }

void hungbatz_end_step(Ctx& c) {
  if (enemy::player_at(c.w, c.self, 0, kBatBandBelow)) becomes(c, obj::BATZ);
}
// Straight at where the player is now, never aimed again.
void batz_create(Ctx& c) {
  if (const Instance* p = c.w.first(obj::PLAYERDUMMY)) c.w.move_towards_point(c.self, p->x, p->y, kBatSpeed);
}
// The bat's pictures are the other way round from the walkers': the left
// one at 0, the right one at 180.
void batz_step(Ctx& c) {
  const double d = c.self.direction();
  if (d == enemy::kRight) c.w.set_sprite(c.self, "batzL");
  if (d == enemy::kLeft) c.w.set_sprite(c.self, "batzR");
}

void install_chains(Registry& r) {
  // The buried and the rising creeper harm no one and no weapon names them.
  r.define(obj::CREEPSTIFF, "CREEPSTIFF").sprite("creepstiff").on(Ev::EndStep, creepstiff_end_step);
  r.define(obj::CREEPAPPEAR, "CREEPAPPEAR").sprite("creepappear").on(Ev::AnimationEnd, creepappear_risen);
  r.define(obj::HUNGBATZ, "HUNGBATZ").parent(obj::ENEMYDUMMYSM).sprite("hungbatz").on(Ev::EndStep, hungbatz_end_step);
  r.define(obj::BATZ, "BATZ").parent(obj::ENEMYDUMMYSM).sprite("batzR").on(Ev::Create, batz_create).on(Ev::Step, batz_step);
}

}  // namespace

void install_transformers(Assets& assets) {
  install_skinned(assets.types);
  install_fish(assets.types, std::make_index_sequence<std::size(fish::kSets)>{});
  install_chains(assets.types);
}

}  // namespace veldra
