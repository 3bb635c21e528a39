#include "stage/barrels.hpp"

#include <algorithm>

#include "stage/effects.hpp"

namespace veldra::stage {

namespace {

// Only the oil barrel falls by itself: 1.3 while free below, at most 18.
void oil_falls(Ctx& c) {
  c.self.gravity_direction = 270;
  c.self.gravity = c.w.place_free(c.self, c.self.x, c.self.y + 1) ? 1.3 : 0;
  if (c.self.vspeed() > 18) c.self.set_vspeed(18);
}

void barrel_on_solid(Ctx& c) {
  c.w.move_contact_solid(c.self, c.self.direction(), 12);
  c.self.set_vspeed(0);
}

void barrel_on_floor(Ctx& c) {
  if (c.self.vspeed() > 0 && c.self.yprevious <= c.other->y + 1) {
    c.self.set_vspeed(0);
    c.self.y = c.other->y;
  }
}

// A barrel of its own type is a floor whose top is the top of its box: the
// falling barrel comes to rest with its bottom there, so barrels stack
// instead of sinking into one another.
void barrel_on_barrel(Ctx& c) {
  const double top = c.w.box_of(*c.other).top;
  const Box own = c.w.box_of(c.self);
  const double previous_bottom = own.bottom - (c.self.y - c.self.yprevious);
  if (c.self.vspeed() > 0 && previous_bottom <= top + 1) {
    c.self.set_vspeed(0);
    c.self.y += top - own.bottom;
  }
}

void land_by_contact(Ctx& c) {
  if (c.self.vspeed() > 0 && !c.w.place_free(c.self, c.self.x, c.self.y + c.self.vspeed()))
    c.w.move_contact_solid(c.self, 270, c.self.vspeed());
}

void barrel_on_wall(Ctx& c) {
  land_by_contact(c);
  c.self.set_vspeed(0);
}

void bomb_on_floor(Ctx& c) {
  if (c.self.vspeed() > 0 && !c.w.place_free(c.self, c.self.x, c.self.y + c.self.vspeed())) {
    c.w.move_contact_solid(c.self, 270, c.self.vspeed());
    c.self.set_vspeed(0);
  }
}

void oil_touched(Ctx& c) {
  c.w.burst(BurstKind::RisingSmoke, BurstSize::Large, bgr(79, 69, 60), c.self.x + 10, c.self.y, true);
}

void bomb_touched(Ctx& c) { c.w.create(EXPLODETOALL, c.self.x, c.self.y); }

}  // namespace

void install_barrels(Assets& assets) {
  Registry& r = assets.types;
  for (int type : {OILDEBARREL, CHEMDBARREL}) {
    TypeBuilder b = r.define(type, type == OILDEBARREL ? "OILDEBARREL" : "CHEMDBARREL");
    b.sprite(type == OILDEBARREL ? "oildebarrel" : "chemdbarrel")
        .collide(MAINFLOORSOLID, barrel_on_solid)
        .collide(MAINFLOOR, barrel_on_floor)
        .collide(type, barrel_on_barrel)
        .collide(ENEMYWALL, barrel_on_wall)
        .collide(BARRELFLOOR, barrel_on_wall);
    if (type == OILDEBARREL) b.on(Ev::EndStep, oil_falls).collide(PLAYERDUMMY, oil_touched);
  }
  r.define(TNTBOMB, "TNTBOMB")
      .sprite("tntbomb")
      .collide(MAINFLOORSOLID, bomb_on_floor)
      .collide(MAINFLOOR, bomb_on_floor)
      .collide(PLAYERDUMMY, bomb_touched);
}

}  // namespace veldra::stage
