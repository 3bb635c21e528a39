// The shooters, the trail layer and the throwers: one set of handlers bound
// to each member's row, and the few handlers written for single members.
#include "enemies/shooters.hpp"

#include <utility>

#include "enemies/enemy_template.hpp"
#include "enemies/shooter_rows.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "stage/objects.hpp"

namespace veldra {

namespace {

using shooter::kRows;
using shooter::Row;
using shooter::Stance;

using enemy::growl_key;
using enemy::growl_once;
using enemy::growl_rested;
using enemy::kGrowlTimer;

bool follows_floors(const Row& r) { return r.stance != Stance::Hangs; }
bool obeys_markers(const Row& r) { return r.stance == Stance::Patrols || r.stance == Stance::StandsUntilMarked; }

// Shown standing still at its first frame.
void stand_still_as(Ctx& c, const char* sprite) {
  c.w.set_sprite(c.self, sprite);
  c.self.image_index = 0;
  c.self.image_speed = 0;
}

// --- one set of handlers, bound to a row at compile time ---

template <size_t I>
void member_create(Ctx& c) {
  constexpr const Row& r = kRows[I];
  reaction::make_ready(c.self, r.reaction);
  c.self.set_var(growl_key(), 1);
  if (r.stance == Stance::Patrols) enemy::set_walk(c.self, enemy::kRight, r.walk);
}

template <size_t I>
void member_step(Ctx& c) {
  constexpr const Row& r = kRows[I];
  if (follows_floors(r)) enemy::floor_follow(c.w, c.self);
  if (r.acts == shooter::Acts::InStep) reaction::react(c, r.reaction);
}

template <size_t I>
void member_end_step(Ctx& c) { reaction::react(c, kRows[I].reaction); }

template <size_t I>
void member_cooled_down(Ctx& c) { reaction::ready_again(c.self, kRows[I].reaction); }

template <size_t I>
void member_turns_right(Ctx& c) { enemy::set_walk(c.self, enemy::kRight, kRows[I].walk); }
template <size_t I>
void member_turns_left(Ctx& c) { enemy::set_walk(c.self, enemy::kLeft, kRows[I].walk); }

template <size_t I>
void member_growls(Ctx& c) { growl_once(c, kRows[I].growl); }

// --- the members that do more ---

// BOLA: its fart comes with the first orb after a rest; once no orb has been
// left for a while it speeds up, until a marker slows it again.
template <size_t I>
void bola_step(Ctx& c) {
  enemy::floor_follow(c.w, c.self);
  if (reaction::react(c, kRows[I].reaction).fired != enemy::Side::None) growl_once(c, "FART");
}
void bola_speeds_up(Ctx& c) { c.self.set_speed(12); }

// VOLOTO's own stomp: only a player coming down on its upper part.
void voloto_touched(Ctx& c) {
  Instance& player = *c.other;
  if (player.vspeed() <= 0 || player.y >= c.self.y + 57) return;
  c.w.sound.play("SQUISH");
  player.set_motion(90, 8);
  c.w.burst(BurstKind::Smoke, BurstSize::Medium, bgr(85, 0, 0), c.self.x, c.self.y, true);
  c.w.create(stage::ENEMYBLOODSPLATTER, c.self.x, c.self.y);
  c.w.score += 100;
  c.w.destroy(c.self);
}

// FIERYGUARD on the boss floor: on to contact the way it moves.
void guard_on_boss_floor(Ctx& c) {
  c.w.move_contact_solid(c.self, c.self.direction(), 12);
  c.self.set_vspeed(0);
}
// FIERYGUARD on a ledge or the barrels' floor: a fall whose foot was at most
// 1 px below the floor's top a step ago stops with its foot on that top.
// Enemies are placed by the top of their box, so the foot is the box's bottom.
void guard_on_ledge(Ctx& c) {
  Instance& s = c.self;
  if (s.vspeed() <= 0) return;
  const double foot_below_y = c.w.box_of(s).bottom - s.y;
  if (s.yprevious + foot_below_y > c.other->y + 1) return;
  s.set_vspeed(0);
  s.y = c.other->y - foot_below_y;
  c.w.sync(s);
}

// BONEATTACKLEFT stands as a plain skeleton until it throws, and again each
// time it may throw once more.
template <size_t I>
void bone_thrower_create(Ctx& c) {
  member_create<I>(c);
  stand_still_as(c, "boneyL");
}
template <size_t I>
void bone_thrower_ready(Ctx& c) {
  member_cooled_down<I>(c);
  stand_still_as(c, "boneyL");
}

// DEADONE's idle tests shift its box by its own x either way, which in a
// scene of ordinary size meets no player; a hit on the left one leaves only
// the left band to try.
template <size_t I>
void deadone_end_step(Ctx& c) {
  const reaction::Row& r = kRows[I].reaction;
  if (enemy::player_at(c.w, c.self, c.self.x, 0)) c.w.set_sprite(c.self, "deadoneR");
  if (enemy::player_at(c.w, c.self, -c.self.x, 0)) {
    c.w.set_sprite(c.self, "deadoneL");
    reaction::Outcome seen;
    reaction::try_side(c, r, enemy::Side::Left, seen);
    return;
  }
  reaction::react(c, r);
}

template <size_t I>
void hand_written(TypeBuilder& b) {
  constexpr int number = kRows[I].number;
  if constexpr (number == obj::BOLA) b.on(Ev::Step, bola_step<I>).alarm(0, bola_speeds_up);
  if constexpr (number == obj::VOLOTO) b.collide(obj::PLAYERDUMMY, voloto_touched);
  if constexpr (number == obj::FIERYGUARD)
    b.collide(obj::BOSSFLOOR, guard_on_boss_floor)
        .collide(obj::FIERYLEDGE, guard_on_ledge)
        .collide(obj::BARRELFLOOR, guard_on_ledge);
  if constexpr (number == obj::BONEATTACKLEFT)
    b.on(Ev::Create, bone_thrower_create<I>).alarm(0, bone_thrower_ready<I>);
  if constexpr (number == obj::DEADONE) b.on(Ev::EndStep, deadone_end_step<I>);
}

template <size_t I>
void define_row(Registry& reg) {
  constexpr const Row& r = kRows[I];
  TypeBuilder b = reg.define(r.number, r.name);
  b.sprite(r.sprite).on(Ev::Create, member_create<I>).on(Ev::Step, member_step<I>).alarm(0, member_cooled_down<I>);
  if (r.kind != kNoType) b.parent(r.kind);
  if (r.acts == shooter::Acts::InEndStep) b.on(Ev::EndStep, member_end_step<I>);
  if (follows_floors(r)) b.collide(obj::MAINFLOORSOLID, enemy::land_on_solid);
  if (obeys_markers(r))
    b.collide(obj::TURNRIGHTMARK, member_turns_right<I>)
        .collide(obj::TURNLEFTMARK, member_turns_left<I>)
        .collide(obj::ENEMYWALL, enemy::reverse_at_wall);
  if (r.growl) b.collide(obj::PLAYERDUMMY, member_growls<I>);
  if (r.growl || r.number == obj::BOLA) b.alarm(kGrowlTimer, growl_rested);
  hand_written<I>(b);
}

template <size_t... I>
void define_rows(Registry& reg, std::index_sequence<I...>) {
  (define_row<I>(reg), ...);
}

}  // namespace

void install_shooters(Assets& assets) { define_rows(assets.types, std::make_index_sequence<shooter::kRowCount>{}); }

}  // namespace veldra
