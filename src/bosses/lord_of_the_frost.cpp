/*
 * Plugs a starting motion and a death hook into the shared boss pattern, which gets them with the
 * kFrostKing row.
 */
#include "bosses/lord_of_the_frost.hpp"

#include "bosses/boss_pattern.hpp"
#include "bosses/boss_rows.hpp"
#include "bosses/objects.hpp"

namespace veldra::boss {

namespace {

void frost_create(Ctx& c) { c.self.set_motion(180, kFrostWalk); }

void frost_death(Ctx& c, Blow) {
  // Neither branch clears the other's flag, and the kind of blow makes no difference here.
  if (c.g.igotgods == 1)
    c.g.togodsone = 1;
  else
    c.g.tofieryone = 1;
  c.w.create(obj::BOSSDEADQUEU, 0, 0);
}

}  // namespace

void install_lord_of_the_frost(Assets& assets) {
  register_boss(assets, rows::kFrostKing, BossHooks{.create = frost_create, .death = frost_death});
}

}  // namespace veldra::boss
