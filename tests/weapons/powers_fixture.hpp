#pragma once
// A stage for the phoenix powers and thunders: the body and warriors, the
// stage's effects, quakes and explosions, the weapon kinds, the frozen player,
// the powers and the thunders, and every thunder partner the stage does not
// hold as a plain 32 x 32 box under its number. With `series_kinds` the second-series
// partners (323 to 343) derive from their enemy kinds, as in the game.
#include <string>
#include <vector>

#include "../player/play_fixture.hpp"
#include "enemies/series_kinds.hpp"
#include "stage/stage_elements.hpp"
#include "weapons/freezing.hpp"
#include "weapons/phoenix_powers.hpp"
#include "weapons/phoenix_thunder.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra::test {

struct PowersWorld : PlayWorld {
  explicit PowersWorld(bool series_kinds = true) {
    for (const char* s : {"explodetoall", "explodetoenemy", "purpleexplodetoall", "purpleexplodetoenemy"})
      sprite(s, 48, 48, 24, 24, 8);
    sprite("phoenixthunder", 64, 64);
    sprite("darkdruid", 32, 32);
    sprite("icedpone", 40, 64, 20, 64);
    sprite("oildebarrel", 32, 32);
    sprite("moondinoL", 96, 48);
    sprite("superweaponbeam", 32, 240, 16, 0, 10);
    sprite("weaponphoenixlg", 160, 96, 80, 0, 4);
    for (const PowerShotRow& s : kPowerShots)
      if (!assets.sprites.valid(assets.sprites.find(s.sprite))) sprite(s.sprite, 40, 40, 20, 20, 3);
    install_stage_elements(assets);
    install_weapon_kinds(assets);
    install_freezing(assets);
    install_phoenix_powers(assets);
    install_phoenix_thunders(assets);
    for (const ThunderPartner& p : kThunderPartners) {
      if (assets.types.defined(p.number)) continue;
      TypeBuilder t = type(p.number, p.name.empty() ? "PARTNER" + std::to_string(p.number) : std::string(p.name))
                          .sprite("enemy");
      if (series_kinds && p.number >= series::kFirst && p.number <= series::kLast)
        t.parent(series::kind_of(p.number));
    }
  }
  World& start_empty() { return play({}); }
  Instance& make(int type, double x, double y) { return *w().create(type, x, y); }
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (const auto& r : world->sound.this_frame())
      if (r.op == SoundOp::Play) out.push_back(r.name);
    return out;
  }
};

}  // namespace veldra::test
