// The explosions a weapon sets off at its own position reach every box a
// weapon can have there, so an explosion made at a weapon that rests on a
// barrel's edge still touches the barrel and the series of explosions ends.
#include <gtest/gtest.h>

#include <string>

#include "../enemies/kinds_fixture.hpp"
#include "../support/shipped_assets.hpp"
#include "stage/objects.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {
namespace {

MaskOffsets offsets_of(Assets& a, const TypeDef& d) {
  const std::string& name = d.mask.empty() ? d.sprite : d.mask;
  return a.sprites.mask_offsets(a.sprites.find(name));
}

TEST(ExplosionReach, TheWeaponsExplosionsCoverEveryMembersBoxFacingEitherWay) {
  Assets& a = test::shipped_assets();
  for (int blast : {stage::EXPLODETOENEMY, stage::EXPLODETOALL, stage::PURPLEEXPLODETOALL}) {
    const MaskOffsets e = offsets_of(a, a.types[blast]);
    int members = 0;
    for (const TypeDef& d : a.types.all()) {
      if (weapon_kind_of(a.types, d.number) == kNoType || d.sprite.empty()) continue;
      if (a.sprites.find(d.mask.empty() ? d.sprite : d.mask) == kNoSprite) continue;
      ++members;
      const MaskOffsets m = offsets_of(a, d);
      // Facing left mirrors the box about the origin.
      for (auto [l, r] : {std::pair{m.left, m.right}, std::pair{-m.right, -m.left}})
        EXPECT_TRUE(e.left <= l && r <= e.right && e.top <= m.top && m.bottom <= e.bottom)
            << a.types.name_of(blast) << " misses " << d.name << " [" << l << ", " << m.top << ", " << r << ", "
            << m.bottom << "] beyond [" << e.left << ", " << e.top << ", " << e.right << ", " << e.bottom << "]";
    }
    EXPECT_GT(members, 0);
  }
}

constexpr int kRestingMark = 31992;

// What the weapon kinds' barrel rows do: an enemy-only explosion at the weapon
// in every step of the overlap, until one of them takes the barrel.
int explosions_made = 0;
void explode_at_weapon(Ctx& c) {
  ++explosions_made;
  c.w.create(stage::EXPLODETOENEMY, c.self.x, c.self.y);
}

// A slash mark left resting with only its far edge on a barrel.
TEST(ExplosionReach, AWeaponRestingAtABarrelsEdgeEndsItsSeriesOfExplosions) {
  test::KindsWorld t;
  Assets& shipped = test::shipped_assets();
  for (const char* s : {"explodetoenemy", "mercmarkR", "oildebarrel"})
    t.assets.sprites.add(shipped.sprites[shipped.sprites.find(s)]);
  t.type(kRestingMark, "RESTINGMARK").sprite("mercmarkR").collide(stage::OILDEBARREL, explode_at_weapon);
  World& w = t.play({test::placed("MAINFLOORSOLID", 0, 500, 20, 1), test::placed("OILDEBARREL", 300, 500)});
  const Box barrel = w.box_of(*w.first(stage::OILDEBARREL));
  Instance& mark = *w.create(kRestingMark, 0, 480);
  mark.x = barrel.left + 1 - (w.box_of(mark).right - mark.x);
  explosions_made = 0;
  t.run(20);
  EXPECT_FALSE(w.exists(stage::OILDEBARREL));
  // A new explosion only meets the barrel in the step after its making.
  EXPECT_LE(explosions_made, 2);
}

}  // namespace
}  // namespace veldra
