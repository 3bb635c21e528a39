// The patrol walkers: one set of handlers reading each walker's row, and the
// few handlers written for single walkers.
#include "enemies/walkers.hpp"

#include <array>

#include "enemies/enemy_template.hpp"
#include "enemies/walker_rows.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"

namespace veldra {

namespace walker {

namespace {

constexpr int kFirstNumber = 155, kLastNumber = 277;
constexpr int kNoRow = -1;

constexpr std::array<int, kLastNumber - kFirstNumber + 1> row_index() {
  std::array<int, kLastNumber - kFirstNumber + 1> index{};
  for (int& i : index) i = kNoRow;
  for (size_t r = 0; r < kRowCount; ++r) index[static_cast<size_t>(kRows[r].number - kFirstNumber)] = static_cast<int>(r);
  return index;
}
constexpr auto kRowIndex = row_index();

}  // namespace

const Row* row_of(int number) {
  if (number < kFirstNumber || number > kLastNumber) return nullptr;
  const int r = kRowIndex[static_cast<size_t>(number - kFirstNumber)];
  return r == kNoRow ? nullptr : &kRows[r];
}

}  // namespace walker

namespace {

using walker::Row;

// The row of the walker an instance is: its own type's, or, for a type made
// a child of a walker, the nearest walker ancestor's.
const Row& row(World& w, const Instance& self) {
  if (const Row* r = walker::row_of(self.type)) return *r;
  for (int t : w.types()[self.type].ancestors)
    if (const Row* r = walker::row_of(t)) return *r;
  return walker::kRows[0];
}

// The facing sprites, looked up once per sprite table rather than by name
// every step.
struct Faces {
  SpriteId left = kNoSprite, right = kNoSprite;
};
SpriteId sprite_named(SpriteTable& t, SpriteId& cached, const char* name) {
  if (!t.valid(cached) || t[cached].name != name) cached = t.id(name);
  return cached;
}
Faces faces(World& w, const Row& r) {
  static std::array<Faces, walker::kRowCount> cache;
  Faces& f = cache[static_cast<size_t>(&r - walker::kRows)];
  sprite_named(w.sprites(), f.left, r.left);
  sprite_named(w.sprites(), f.right, r.right);
  return f;
}

void show(Ctx& c, SpriteId sprite) {
  c.self.sprite = sprite;
  c.self.image_speed = 1;
}

void walker_create(Ctx& c) {
  const Row& r = row(c.w, c.self);
  if (r.start_speed > 0) enemy::set_walk(c.self, r.start_direction, r.start_speed);
  if (r.alarm_at_creation > 0) c.w.set_alarm(c.self, 0, r.alarm_at_creation);
}

void walker_step(Ctx& c) {
  const Row& r = row(c.w, c.self);
  if (r.floor != walker::Floats) enemy::floor_follow(c.w, c.self);
  const Faces f = faces(c.w, r);
  switch (r.facing) {
    case walker::Step:
    case walker::StepAndMarkers: enemy::face_by_direction(c.self, f.left, f.right); break;
    case walker::LeftUnlessRight: show(c, c.self.direction() == enemy::kRight ? f.right : f.left); break;
    case walker::MarkersOnly: break;
  }
}

void turn_at_mark(Ctx& c, double direction) {
  const Row& r = row(c.w, c.self);
  if (r.facing == walker::MarkersOnly || r.facing == walker::StepAndMarkers) {
    const Faces f = faces(c.w, r);
    show(c, direction == enemy::kLeft ? f.left : f.right);
  }
  if (r.marker == walker::Reverse) enemy::reverse_walk(c.self);
  else enemy::set_walk(c.self, direction, r.marker_speed);
}
void turn_right(Ctx& c) { turn_at_mark(c, enemy::kRight); }
void turn_left(Ctx& c) { turn_at_mark(c, enemy::kLeft); }

// Wholly outside the scene. Whatever the row says, a walker below the scene
// has fallen through a pit or a solid floor it does not stand on, and would
// fall on forever: it is removed.
void walker_left_scene(Ctx& c) {
  const Row& r = row(c.w, c.self);
  if (c.w.box_of(c.self).top >= c.w.scene_height() || r.leaving == walker::Destroyed) {
    c.w.destroy(c.self);
    return;
  }
  if (r.leaving == walker::Wraps) c.w.move_wrap(c.self, true, false, 0);
}

// ---- alarm 0 ----

void alarm_inert(Ctx&) {}

// DESERTGREMLIN: whatever its direction, it turns right and walks.
void gremlin_walks(Ctx& c) {
  enemy::set_walk(c.self, enemy::kRight, 6);
  c.w.set_sprite(c.self, "desertgremlinR");
}

// HORSEANDMAN: a gallop at 12 the way it faces; a falling rider (neither
// way) keeps its motion.
void horseman_gallops(Ctx& c) {
  const double d = c.self.direction();
  if (d == enemy::kLeft) {
    enemy::set_walk(c.self, enemy::kLeft, 12);
    c.w.set_sprite(c.self, "draconanwarriorsL");
  } else if (d == enemy::kRight) {
    enemy::set_walk(c.self, enemy::kRight, 12);
    c.w.set_sprite(c.self, "draconianwarriorsR");
  }
}

// FROSTY: speed 6 in the direction it has.
void frosty_speeds_up(Ctx& c) { c.self.set_speed(6); }

Handler alarm_handler(walker::Alarm a) {
  switch (a) {
    case walker::Kinds: return nullptr;
    case walker::Inert: return alarm_inert;
    case walker::StartWalking: return gremlin_walks;
    case walker::Gallop: return horseman_gallops;
    case walker::SpeedUp: return frosty_speeds_up;
  }
  return nullptr;
}

// DARKCREEP hurts a player standing level with it (the player's feet at its
// own y, not jumping, not moving up or down) through the hurt protocol, in
// place of its kind's touch.
void darkcreep_touch(Ctx& c) {
  const Instance& p = *c.other;
  if (c.g.hide != 0 || c.g.jump != 0 || p.vspeed() != 0 || p.y != c.self.y) return;
  if (c.g.hurtme != 1 || (c.g.direc != 1 && c.g.direc != -1)) return;
  c.w.create(obj::HURTS, c.self.x, c.self.y);
  c.g.hurtme = 0;
}

}  // namespace

void install_walkers(Assets& assets) {
  for (const Row& r : walker::kRows) {
    TypeBuilder b = assets.types.define(r.number, r.name)
                        .parent(r.kind)
                        .sprite(r.start_direction == enemy::kLeft ? r.left : r.right)
                        .on(Ev::Create, walker_create)
                        .on(Ev::Step, walker_step)
                        .collide(obj::TURNRIGHTMARK, turn_right)
                        .collide(obj::TURNLEFTMARK, turn_left);
    if (r.floor == walker::Follow) b.collide(obj::MAINFLOORSOLID, enemy::land_on_solid);
    if (r.wall_reverses) b.collide(obj::ENEMYWALL, enemy::reverse_at_wall);
    // The large kind's own leaving handler already destroys its members.
    if (r.leaving != walker::Stays || r.kind != walker::kLarge) b.on(Ev::OutsideScene, walker_left_scene);
    if (Handler h = alarm_handler(r.alarm)) b.alarm(0, h);
    if (r.number == obj::DARKCREEP) b.collide(obj::PLAYERDUMMY, darkcreep_touch);
  }
}

}  // namespace veldra
