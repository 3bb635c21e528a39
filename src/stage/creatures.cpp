/*
 * Gives the stage creatures their handlers. The turtle and the druid have handlers of their own,
 * while the kinds in kSidedCreatures share one set that finds its row by the instance's type.
 * Motion is set at creation and again by the turn markers; the step handler only derives the
 * sprite from the resulting direction.
 */
#include "stage/creatures.hpp"

#include <string_view>

#include "stage/floor_objects.hpp"

namespace veldra {

namespace {

constexpr double kCreatureFrameSpeed = 0.1;

void turtle_create(Ctx& c) { c.self.set_hspeed(6); }
void turtle_turn_right(Ctx& c) {
  c.self.set_hspeed(6);
  c.w.set_sprite(c.self, "turtlegodR");
}
void turtle_turn_left(Ctx& c) {
  c.self.set_hspeed(-6);
  c.w.set_sprite(c.self, "turtlegodL");
}

void wrap_horizontally(Ctx& c) { c.w.move_wrap(c.self, true, false, 0); }

// A creature that swims or walks in one of two directions and shows the sprite of that side.
struct SidedCreature {
  int number;
  const char* name;
  const char* left, *right;
  double speed;
  bool turns;  // on the turn markers
};

constexpr SidedCreature kSidedCreatures[] = {
    {obj::MOONDINO, "MOONDINO", "moondinoL", "moondinoR", 6, false},
    {obj::AQUAFISH, "AQUAFISH", "aquayellowL", "aquayelloR", 8, true},
    {obj::PINKFISH, "PINKFISH", "fishyoneL", "fishyoneR", 8, true},
    {obj::SILVERFISH, "SILVERFISH", "silverL", "silverR", 8, true},
};

// An unlisted type gets the first row, so the reference is valid for any instance.
const SidedCreature& sided(const Instance& self) {
  for (const SidedCreature& s : kSidedCreatures)
    if (s.number == self.type) return s;
  return kSidedCreatures[0];
}

void sided_create(Ctx& c) { c.self.set_motion(0, sided(c.self).speed); }
// Compares the direction exactly: at 180 or 0 the matching side is shown, and any other angle
// leaves both sprite and image speed as they were.
void sided_step(Ctx& c) {
  const SidedCreature& s = sided(c.self);
  double d = c.self.direction();
  if (d == 180) c.w.set_sprite(c.self, s.left);
  else if (d == 0) c.w.set_sprite(c.self, s.right);
  else return;
  c.self.image_speed = kCreatureFrameSpeed;
}
void sided_turn_right(Ctx& c) { c.self.set_motion(0, sided(c.self).speed); }
void sided_turn_left(Ctx& c) { c.self.set_motion(180, sided(c.self).speed); }

void druid_create(Ctx& c) {
  c.w.set_sprite(c.self, "darkdruid");
  // A random first frame keeps druids created together from animating in unison.
  c.self.image_index = c.w.rng.range(0, 14);
  c.self.image_speed = 1;
}

}  // namespace

void install_creatures(Assets& assets) {
  auto& t = assets.types;
  t.define(obj::TURTLEGOD, "TURTLEGOD")
      .sprite("turtlegodR")
      .on(Ev::Create, turtle_create)
      .collide(obj::TURNRIGHTMARK, turtle_turn_right)
      .collide(obj::TURNLEFTMARK, turtle_turn_left);
  for (const SidedCreature& s : kSidedCreatures) {
    TypeBuilder b = t.define(s.number, s.name)
                        .sprite(s.right)
                        .on(Ev::Create, sided_create)
                        .on(Ev::Step, sided_step)
                        .on(Ev::OutsideScene, wrap_horizontally);
    // A kind without turns never reverses at a marker: it keeps moving right and relies on the
    // horizontal wrap to come back.
    if (s.turns) b.collide(obj::TURNRIGHTMARK, sided_turn_right).collide(obj::TURNLEFTMARK, sided_turn_left);
  }
  t.define(obj::DARKDRUIDOBJ, "DARKDRUIDOBJ").sprite("darkdruid").on(Ev::Create, druid_create);
}

}  // namespace veldra
