/*
 * Makes spiders that take their direction from their type and their pace from chance at creation,
 * then follow the floor every step and settle on it when falling.
 */
#include "weapons/loose_spiders.hpp"

#include "enemies/enemy_template.hpp"
#include "stage/floor_objects.hpp"
#include "weapons/loose_weapons.hpp"

namespace veldra {

namespace {

using namespace spiders;

// One in two fast; of the rest, one in two slow; else standing.
void spider_create(Ctx& c) {
  const double direction = c.self.type == kSpiders[1].number ? kSpiders[1].direction : kSpiders[0].direction;
  const double pace = c.w.rng.chance(2) ? kFast : c.w.rng.chance(2) ? kSlow : 0;
  c.self.set_motion(direction, pace);
}

void spider_step(Ctx& c) { enemy::floor_follow(c.w, c.self); }

void spider_lands(Ctx& c) {
  Instance& s = c.self;
  // With a floor at y 200, a falling spider whose last y was 201 is put at 200, while one from 202
  // falls on; the sideways pace is kept.
  if (s.vspeed() > 0 && s.yprevious <= c.other->y + kLandingSlack) {
    s.set_vspeed(0);
    s.y = c.other->y;
  }
}

}  // namespace

void install_spiders(Assets& assets) {
  for (const Spider& s : kSpiders)
    loose::define(assets, s.number, s.name, s.sprite, removal::kView0)
        .on(Ev::Create, spider_create)
        .on(Ev::Step, spider_step)
        .collide(obj::MAINFLOORSOLID, spider_lands)
        .collide(obj::MAINFLOOR, spider_lands);
}

}  // namespace veldra
