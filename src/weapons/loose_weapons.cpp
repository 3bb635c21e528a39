#include "weapons/loose_weapons.hpp"

#include <string>

#include "stage/objects.hpp"
#include "weapons/kind_assignment.hpp"
#include "weapons/loose_beam.hpp"
#include "weapons/loose_floor.hpp"
#include "weapons/loose_reapers.hpp"
#include "weapons/loose_shots.hpp"
#include "weapons/loose_spiders.hpp"

namespace veldra {

namespace loose {

namespace {
void stays(Ctx&) {}
}  // namespace

TypeBuilder define(Assets& assets, int number, std::string_view name, std::string_view sprite, unsigned removals) {
  TypeBuilder t = assets.types.define(number, std::string(name)).sprite(std::string(sprite));
  const int kind = assigned_kind(number);
  if (kind == kNoType) throw RegistryError(std::string(name) + " has no weapon kind row");
  if (assets.types.defined(kind)) t.parent(kind);
  // Every rule is set, so a kind's own leaving (the burn-up kind's) never adds one.
  auto rule = [&](unsigned bit) { return (removals & bit) ? destroy_self : stays; };
  t.on(outside_view_event(0), rule(removal::kView0))
      .on(outside_view_event(1), rule(removal::kView1))
      .on(Ev::Boundary, rule(removal::kBoundary))
      // Wholly outside the scene every one of them is gone: for the thunder
      // and the beam, which have no end of their own, this is their end; for
      // the others it is the end their views give them, in scenes that show
      // no view or have hidden view 0.
      .on(Ev::OutsideScene, destroy_self);
  return t;
}

void explode(Ctx& c) {
  c.w.create(stage::EXPLODETOENEMY, c.self.x, c.self.y);
  c.w.sound.play("EXPLOSIVES");
  c.w.destroy(c.self);
}

}  // namespace loose

void install_loose_weapons(Assets& assets) {
  install_loose_shots(assets);
  install_floor_weapons(assets);
  install_spiders(assets);
  install_reapers(assets);
  install_light_beam(assets);
}

}  // namespace veldra
