#pragma once
// The weapon kinds' partners as plain boxes under their listed numbers (the
// enemies have no death handling of their own), with the explosions lasting
// their animations, on the kinds' stage.
#include <string>

#include "../enemies/kinds_fixture.hpp"
#include "enemies/objects.hpp"
#include "weapons/hit_list.hpp"

namespace veldra::test {

struct PartnersWorld : KindsWorld {
  // With `large_enemies`, the large partners derive from the large-enemy
  // kind and answer the weapons in its handler too.
  explicit PartnersWorld(bool large_enemies = false) {
    for (const char* s : {"explodetoall", "explodetoenemy", "purpleexplodetoall", "purpleexplodetoenemy"})
      sprite(s, 48, 48, 24, 24, 8);
    for (const HitListRow& r : kHitList)
      if (!assets.types.defined(r.number)) {
        TypeBuilder t =
            type(r.number, r.name.empty() ? "PARTNER" + std::to_string(r.number) : std::string(r.name)).sprite("enemy");
        if (large_enemies && r.group == HitGroup::LargeEnemy) t.parent(obj::ENEMYDUMMYLG);
      }
  }
  World& start_empty() { return play({}); }
  Instance& make(int type, double x, double y) { return *w().create(type, x, y); }
  Instance& weapon(double x, double y, int kind = obj::WM) { return make(KindsWorld::weapon(kind), x, y); }
  int count_near(int type, double x, double y) {
    int n = 0;
    w().for_each(type, [&](Instance& i) { n += i.x == x && i.y == y; });
    return n;
  }
};

}  // namespace veldra::test
