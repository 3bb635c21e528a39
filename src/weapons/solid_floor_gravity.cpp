/*
 * Sets gravity afresh on each call, so an instance that leaves its floor starts falling again by
 * itself.
 */
#include "weapons/solid_floor_gravity.hpp"

#include "stage/floor_objects.hpp"

namespace veldra {

void solid_floor_gravity(World& w, Instance& self, double g, double cap) {
  self.gravity_direction = 270;
  self.gravity = w.place_meeting(self, self.x, self.y + 1, obj::MAINFLOORSOLID) ? 0 : g;
  if (self.vspeed() > cap) self.set_vspeed(cap);
}

}  // namespace veldra
