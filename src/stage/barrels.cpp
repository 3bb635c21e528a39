#include "stage/barrels.hpp"

#include "stage/effects.hpp"

namespace veldra::stage {

namespace {

// Only the oil barrel falls by itself: 1.3 while free below, at most 18.
void oil_falls(Ctx& c) {
  c.self.gravity_direction = 270;
  c.self.gravity = c.w.place_free(c.self, c.self.x, c.self.y + 1) ? 1.3 : 0;
  if (c.self.vspeed() > 18) c.self.set_vspeed(18);
}

void move_to_contact(Ctx& c) {
  c.w.move_contact_solid(c.self, c.self.direction(), 12);
  c.self.set_vspeed(0);
}

void land_like_main_floor(Ctx& c) {
  if (c.self.vspeed() > 0 && c.self.yprevious <= c.other->y + 1) {
    c.self.set_vspeed(0);
    c.self.y = c.other->y;
  }
}

// Comes to rest with its bottom on the top of the other's box when it falls
// onto it from above. A barrel of its own type is such a floor (taking its y,
// as a main floor's, would sink the barrel into it instead of stacking).
void land_on_top(Ctx& c) {
  const double top = c.w.box_of(*c.other).top;
  const Box own = c.w.box_of(c.self);
  const double previous_bottom = own.bottom - (c.self.y - c.self.yprevious);
  if (c.self.vspeed() > 0 && previous_bottom <= top + 1) {
    c.self.set_vspeed(0);
    c.self.y += top - own.bottom;
  }
}

bool falling_into_solid(Ctx& c) {
  return c.self.vspeed() > 0 && !c.w.place_free(c.self, c.self.x, c.self.y + c.self.vspeed());
}

void drop_to_contact(Ctx& c) {
  if (falling_into_solid(c)) {
    c.w.move_contact_solid(c.self, 270, c.self.vspeed());
    c.self.set_vspeed(0);
  }
}

// The barrels' floors: a solid one is met by moving down to contact. The
// walkers' wall is not solid, so contact finds nothing under it and the
// barrel would sink into it a step at a time; it rests on the wall's top
// instead, as on a floor.
void land_on_barrel_floor(Ctx& c) {
  if (c.other->solid)
    drop_to_contact(c);
  else
    land_on_top(c);
  c.self.set_vspeed(0);
}

void oil_touched(Ctx& c) {
  c.w.burst(BurstKind::RisingSmoke, BurstSize::Large, bgr(79, 69, 60), c.self.x + 10, c.self.y, true);
}

void bomb_touched(Ctx& c) { c.w.create(EXPLODETOALL, c.self.x, c.self.y); }

// One row per barrel: what it does on its own and on each thing it meets
// (nullptr: nothing). The own-type column stacks barrels of one type only.
struct BarrelRow {
  int number;
  const char* name;
  const char* sprite;
  Handler own_fall;  // end step
  Handler on_solid_floor;
  Handler on_main_floor;
  Handler on_own_type;
  Handler on_barrel_floors;  // ENEMYWALL and BARRELFLOOR
  Handler on_warrior;
};

constexpr BarrelRow kBarrels[] = {
    {OILDEBARREL, "OILDEBARREL", "oildebarrel", oil_falls, move_to_contact, land_like_main_floor, land_on_top,
     land_on_barrel_floor, oil_touched},
    {CHEMDBARREL, "CHEMDBARREL", "chemdbarrel", nullptr, move_to_contact, land_like_main_floor, land_on_top,
     land_on_barrel_floor, nullptr},
    {TNTBOMB, "TNTBOMB", "tntbomb", nullptr, drop_to_contact, drop_to_contact, nullptr, nullptr, bomb_touched},
};

}  // namespace

void install_barrels(Assets& assets) {
  Registry& r = assets.types;
  for (const BarrelRow& row : kBarrels) {
    TypeBuilder b = r.define(row.number, row.name).sprite(row.sprite);
    if (row.own_fall) b.on(Ev::EndStep, row.own_fall);
    if (row.on_solid_floor) b.collide(MAINFLOORSOLID, row.on_solid_floor);
    if (row.on_main_floor) b.collide(MAINFLOOR, row.on_main_floor);
    if (row.on_own_type) b.collide(row.number, row.on_own_type);
    if (row.on_barrel_floors) b.collide(ENEMYWALL, row.on_barrel_floors).collide(BARRELFLOOR, row.on_barrel_floors);
    if (row.on_warrior) b.collide(PLAYERDUMMY, row.on_warrior);
  }
}

}  // namespace veldra::stage
