// The attack-and-rest enemies: one set of handlers reading each member's row,
// a step for each way of meeting the player, and the thief's rolls.
#include "enemies/cycle.hpp"

#include "enemies/cycle_rows.hpp"
#include "enemies/enemy_template.hpp"
#include "enemies/reaction_row.hpp"
#include "player/objects.hpp"
#include "stage/effects.hpp"
#include "stage/floor_objects.hpp"

namespace veldra {

namespace {

using cycle::Row;

int attacksprite_key() {
  static const int key = var_key("attacksprite");
  return key;
}
bool holding_pose(const Instance& self) { return self.var(attacksprite_key()) == 1; }

const Row& row(const Instance& self) {
  const Row* r = cycle::row_of(self.type);
  return r ? *r : cycle::kRows[0];
}

// The rest sprites, looked up once per sprite table rather than by name
// every step.
struct RestSprites {
  SpriteId left = kNoSprite, right = kNoSprite;
};
SpriteId cached(SpriteTable& t, SpriteId& id, const char* name) {
  if (!t.valid(id) || t[id].name != name) id = t.id(name);
  return id;
}
const RestSprites& rest_sprites(World& w, const Row& r) {
  static std::array<RestSprites, cycle::kRowCount> cache;
  RestSprites& s = cache[static_cast<size_t>(&r - cycle::kRows.data())];
  cached(w.sprites(), s.left, r.rest_left);
  cached(w.sprites(), s.right, r.rest_right);
  return s;
}
void face_the_walk(World& w, Instance& self, const Row& r) {
  const RestSprites& sp = rest_sprites(w, r);
  enemy::face_by_direction(self, sp.left, sp.right);
}

// ---- the steps ----

// Resting, the sprite shows the way it walks; holding the pose, nothing
// changes; ready, a player in a band is attacked at once, the member turning
// to them at the band speed.
void pose_step(Ctx& c, const Row& r) {
  if (!reaction::is_ready(c.self, r.reaction)) {
    if (!holding_pose(c.self)) face_the_walk(c.w, c.self, r);
    return;
  }
  if (reaction::react(c, r.reaction).fired != enemy::Side::None) c.self.set_var(attacksprite_key(), 1);
}

// The chaser runs at a player in a band whether or not it may launch; out of
// the bands it shows the way it walks.
void chase_step(Ctx& c, const Row& r) {
  if (reaction::react(c, r.reaction).seen == enemy::Side::None) face_the_walk(c.w, c.self, r);
}

void member_step(Ctx& c) {
  const Row& r = row(c.self);
  enemy::floor_follow(c.w, c.self);
  switch (r.style) {
    case cycle::Style::Pose: pose_step(c, r); break;
    case cycle::Style::Chase: chase_step(c, r); break;
    // The change is the last thing the thief does: from then on it is the roll.
    case cycle::Style::Flee: reaction::react(c, r.reaction); break;
    case cycle::Style::Never: break;
  }
}

void member_create(Ctx& c) {
  const Row& r = row(c.self);
  reaction::make_ready(c.self, r.reaction);
  c.self.set_var(attacksprite_key(), 0);
  enemy::set_walk(c.self, r.start_direction, r.walk_speed);
}

// The attack ends: the rest begins, and with the random turn two dice are
// thrown, each on its own; the second wins when both come up. The rest timer,
// set while the timers count, counts its first step in this same pass: one
// step more makes the rest a whole 100 steps, so the next attack comes the
// attack time and 100 steps after the last.
void attack_over(Ctx& c) {
  const Row& r = row(c.self);
  c.self.set_var(attacksprite_key(), 0);
  c.w.set_alarm(c.self, cycle::kRestTimer, cycle::kRestSteps + 1);
  if (!r.random_turn) return;
  if (c.w.rng.chance(2)) enemy::set_walk(c.self, enemy::kRight, cycle::kTurnSpeed);
  if (c.w.rng.chance(2)) enemy::set_walk(c.self, enemy::kLeft, cycle::kTurnSpeed);
}

void turn_at_mark(Ctx& c, double direction) {
  const Row& r = row(c.self);
  const RestSprites& sp = rest_sprites(c.w, r);
  enemy::set_walk(c.self, direction, r.marker_speed);
  c.self.sprite = direction == enemy::kLeft ? sp.left : sp.right;
  c.self.image_speed = 1;
}
void rest_over(Ctx& c) { reaction::ready_again(c.self, row(c.self).reaction); }

void turn_right(Ctx& c) { turn_at_mark(c, enemy::kRight); }
void turn_left(Ctx& c) { turn_at_mark(c, enemy::kLeft); }

// ---- the rolls ----

void roll_create(Ctx& c) {
  const cycle::Roll& roll = c.self.type == cycle::kRolls[0].number ? cycle::kRolls[0] : cycle::kRolls[1];
  c.self.set_motion(roll.direction, cycle::kRollSpeed);
}

void roll_caught(Ctx& c) {
  c.w.create(stage::BODYPARTS, c.self.x, c.self.y);
  c.w.destroy(c.self);
}

}  // namespace

void install_cycle(Assets& assets) {
  Registry& types = assets.types;
  for (const Row& r : cycle::kRows) {
    TypeBuilder b = types.define(r.number, r.name)
                        .parent(r.kind)
                        .sprite(r.start_direction == enemy::kLeft ? r.rest_left : r.rest_right)
                        .on(Ev::Create, member_create)
                        .on(Ev::Step, member_step)
                        .on(Ev::OutsideScene, stage::leave_unless_above)
                        .collide(obj::MAINFLOORSOLID, enemy::land_on_solid)
                        .collide(obj::TURNRIGHTMARK, turn_right)
                        .collide(obj::TURNLEFTMARK, turn_left);
    if (r.wall_reverses) b.collide(obj::ENEMYWALL, enemy::reverse_at_wall);
    if (r.style == cycle::Style::Pose || r.style == cycle::Style::Chase)
      b.alarm(cycle::kAttackTimer, attack_over).alarm(cycle::kRestTimer, rest_over);
  }
  // A roll keeps the gravity the thief had, takes no floor and no marker,
  // reverses at the enemy wall and, having no end of its own, is gone once
  // wholly outside the scene.
  for (const cycle::Roll& roll : cycle::kRolls)
    types.define(roll.number, roll.name)
        .sprite(roll.sprite)
        .on(Ev::Create, roll_create)
        .on(Ev::OutsideScene, destroy_self)
        .collide(obj::ENEMYWALL, enemy::reverse_at_wall)
        .collide(obj::PLAYERDUMMY, roll_caught);
}

}  // namespace veldra
