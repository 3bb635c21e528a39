/*
 * Carries out an enemy's reaction to the player as a Row describes it. react lets face_and_gate
 * show the facing sprite and decide whether to go on, then tries the sides in the row's order.
 * try_side tests the band and, when the member is ready, has fire do the sounds, the launches or
 * the change of type, and the cooldown. Readiness sits in an instance variable picked by
 * row.ready, so the same row must be passed when it is set, tested and restored.
 */
#include "enemies/reaction_row.hpp"

#include "player/objects.hpp"

namespace veldra::reaction {

using enemy::Side;

int shoot_key() {
  static const int key = var_key("shoot");
  return key;
}

int layegg_key() {
  static const int key = var_key("layegg");
  return key;
}

void make_ready(Instance& self, const Row& row) {
  if (row.ready == Ready::ShootOk) enemy::make_ready(self);
  // This flag runs the other way round from the other two: `shoot` is 0 while ready and 1 during
  // the cooldown.
  if (row.ready == Ready::Shoot) self.set_var(shoot_key(), 0);
  if (row.ready == Ready::LayEgg) self.set_var(layegg_key(), 1);
}

bool is_ready(const Instance& self, const Row& row) {
  switch (row.ready) {
    case Ready::Always: return true;
    case Ready::ShootOk: return enemy::ready(self);
    case Ready::Shoot: return self.var(shoot_key()) == 0;
    case Ready::LayEgg: return self.var(layegg_key()) == 1;
  }
  return false;
}

void ready_again(Instance& self, const Row& row) { make_ready(self, row); }

namespace {

void show(World& w, Instance& self, const char* sprite) {
  if (!sprite) return;
  w.set_sprite(self, sprite);
  self.image_speed = 1;
}

// A facing test: the sprite while the member moves exactly that way.
bool facing_test(World& w, Instance& self, double direction, const char* sprite) {
  if (self.direction() != direction) return false;
  // A null sprite changes nothing on screen, yet the test still returns true, so the gates work
  // for rows without facing sprites.
  show(w, self, sprite);
  return true;
}

void start_cooldown(Instance& self, const Row& row) {
  if (row.ready == Ready::ShootOk) self.set_var(enemy::shootok_key(), 0);
  if (row.ready == Ready::Shoot) self.set_var(shoot_key(), 1);
  if (row.ready == Ready::LayEgg) self.set_var(layegg_key(), 0);
  // With steps at 0 the flag is still taken but no alarm starts, so readiness has to be restored
  // by some other call.
  if (row.cooldown.steps > 0) self.alarm[static_cast<size_t>(row.cooldown.timer)] = row.cooldown.steps;
}

void play(World& w, const Sounds& sounds) {
  for (const char* s : sounds)
    if (s) w.sound.play(s);
}

void launch(World& w, const Instance& self, const Launch& l) {
  if (l.object == kNoType || !w.types().has(l.object)) return;
  if (l.flight == Flight::AllAtPlayer) {
    throw_at_player(w, self, l.object, l.speed, l.dx, l.dy);
    return;
  }
  Instance* shot = w.create(l.object, self.x + l.dx, self.y + l.dy);
  // At speed 0 the shot keeps whatever motion its own creation gave it.
  if (shot && l.speed != 0) shot->set_motion(l.direction, l.speed);
}

const SideReaction& side_of(const Row& row, Side side) { return side == Side::Left ? row.on_left : row.on_right; }
double way_of(Side side) { return side == Side::Left ? enemy::kLeft : enemy::kRight; }

void pose(World& w, Instance& self, const SideReaction& s, Side side) {
  if (s.walk_speed > 0) enemy::set_walk(self, way_of(side), s.walk_speed);
  show(w, self, s.sprite);
}

// The reaction proper, in its order: motion and sprite, the sounds before,
// the burst, the launches (or the change), the sounds after, the cooldown.
void fire(Ctx& c, const Row& row, Side side) {
  const SideReaction& s = side_of(row, side);
  if (row.pose == Pose::WhenReacting) pose(c.w, c.self, s, side);
  play(c.w, row.before);
  if (row.burst.on) c.w.burst(row.burst.kind, row.burst.size, row.burst.color, c.self.x, c.self.y, row.burst.above);
  // A change ends the reaction here: launches, later sounds and the cooldown are skipped, so this
  // row's flag and alarm are not written after the change.
  if (s.change_into != kNoType) {
    c.w.change(c.self, s.change_into, true);
    return;
  }
  for (const Launch& l : s.launches) launch(c.w, c.self, l);
  play(c.w, row.after);
  start_cooldown(c.self, row);
}

}  // namespace

bool face_and_gate(World& w, Instance& self, const Row& row) {
  switch (row.gate) {
    case Gate::Open:
      if (!facing_test(w, self, enemy::kLeft, row.left)) facing_test(w, self, enemy::kRight, row.right);
      return true;
    // The test named first only shows its sprite; the second one also shuts the gate. Under
    // LeftTestFirst, direction 180 reacts and 0 does not.
    case Gate::LeftTestFirst:
      facing_test(w, self, enemy::kLeft, row.left);
      return !facing_test(w, self, enemy::kRight, row.right);
    case Gate::RightTestFirst:
      facing_test(w, self, enemy::kRight, row.right);
      return !facing_test(w, self, enemy::kLeft, row.left);
    case Gate::Chained:
      // Both facings shut this gate, so it opens only for another direction, such as 270.
      if (facing_test(w, self, enemy::kRight, row.right)) return false;
      return !facing_test(w, self, enemy::kLeft, row.left);
  }
  return false;
}

bool try_side(Ctx& c, const Row& row, Side side, Outcome& out) {
  const enemy::Band& b = row.band;
  const bool seen = side == Side::Left ? enemy::player_at(c.w, c.self, b.left_dx, b.left_dy)
                                       : enemy::player_at(c.w, c.self, b.right_dx, b.right_dy);
  if (!seen) return false;
  if (out.seen == Side::None) out.seen = side;
  if (row.pose == Pose::WhenSeen) pose(c.w, c.self, side_of(row, side), side);
  if (is_ready(c.self, row)) {
    fire(c, row, side);
    out.fired = side;
  }
  // True means seen, even when the cooldown kept it from firing, so react does not go on to the
  // second side in the two either-side orders.
  return true;
}

Outcome react(Ctx& c, const Row& row) {
  Outcome out;
  if (!face_and_gate(c.w, c.self, row)) return out;
  switch (row.order) {
    case Order::LeftFirst:
      if (!try_side(c, row, Side::Left, out)) try_side(c, row, Side::Right, out);
      break;
    case Order::RightFirst:
      if (!try_side(c, row, Side::Right, out)) try_side(c, row, Side::Left, out);
      break;
    case Order::LeftOnly:
      try_side(c, row, Side::Left, out);
      break;
    case Order::RightOnly:
      try_side(c, row, Side::Right, out);
      break;
    case Order::BothRightThenLeft: {
      // The left try runs only if the generation count is unchanged by the right one.
      const unsigned generation = c.self.generation;
      try_side(c, row, Side::Right, out);
      if (c.self.generation == generation) try_side(c, row, Side::Left, out);
      break;
    }
  }
  return out;
}

void throw_at_player(World& w, const Instance& thrower, int type, double speed, double dx, double dy) {
  w.create(type, thrower.x + dx, thrower.y + dy);
  const Instance* player = w.first(obj::PLAYERDUMMY);
  if (!player) return;
  const double px = player->x, py = player->y;
  // Aims every instance of the type, not just the new one: with two already in flight, a third
  // throw turns all three to the player's position.
  w.for_each(type, [&](Instance& thrown) { w.move_towards_point(thrown, px, py, speed); });
}

}  // namespace veldra::reaction
