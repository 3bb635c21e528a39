#pragma once
// A stage with the real enemy kinds, the stage's effects and the weapon kinds:
// a plain member of each kind (from the play fixture) and one stand-in weapon
// under each weapon kind, all small boxes.
#include "../player/play_fixture.hpp"
#include "enemies/generic_templates.hpp"
#include "stage/stage_elements.hpp"
#include "weapons/freezing.hpp"
#include "weapons/objects.hpp"
#include "weapons/props.hpp"
#include "weapons/thrown_rows.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra::test {

inline constexpr int kWeaponStandInBase = 31000;
inline constexpr int weapon_of(int kind) { return kWeaponStandInBase + kind; }
// The thunder powers are the thrown weapons' own; here they are plain boxes
// under their numbers.

struct KindsWorld : PlayWorld {
  KindsWorld() {
    sprite("shot", 16, 16);
    sprite("icedpone", 40, 64, 20, 64);
    sprite("icebreaker", 40, 64, 20, 64, 8);
    sprite("icedenemy", 40, 48, 20, 24);
    sprite("icebreakertonone", 40, 48, 20, 24, 4);
    sprite("disappearprop", 32, 32, 16, 16, 4);
    sprite("weapontelekinises", 16, 16, 8, 8);
    sprite("axeproprobj", 32, 32, 16, 16);
    sprite("axeproplobj", 32, 32, 16, 16);
    sprite("soulprop", 16, 16, 8, 8);
    sprite("vampkillWalkR", 24, 32, 12, 32, 4);
    sprite("vampkillWalkL", 24, 32, 12, 32, 4);
    install_stage_elements(assets);
    install_weapon_kinds(assets);
    install_freezing(assets);
    define_thrown_rows(assets, {obj::WEAPONtelekinises});
    install_props(assets);
    install_generic_templates(assets);
    for (int kind = obj::WM; kind <= obj::WMBUBBLEUP; ++kind)
      type(weapon_of(kind), "WEAPON" + std::to_string(kind)).parent(kind).sprite("shot");
    type(obj::PHOENIXPOWERthunder, "PHOENIXPOWERthunder").sprite("shot");
    type(obj::TWOPHOENIXPOWERthunder, "TWOPHOENIXPOWERthunder").sprite("shot");
  }
  // A stand-in weapon of a kind (or a thunder power) under its number.
  static int weapon(int kind) { return kind >= obj::WM && kind <= obj::WMBUBBLEUP ? weapon_of(kind) : kind; }
};

}  // namespace veldra::test
