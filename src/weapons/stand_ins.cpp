/*
 * Registers one remains type that stands still and scores once, at its creation, then destroys
 * itself when its animation ends.
 */
#include "weapons/stand_ins.hpp"

#include "weapons/objects.hpp"

namespace veldra {

namespace {

void vanishing_create(Ctx& c) {
  c.self.set_speed(0);
  c.w.score += kVanishingScore;
}

}  // namespace

void install_weapon_stand_ins(Assets& assets) {
  Registry& r = assets.types;
  r.define(obj::DISAPPEARPROP, "DISAPPEARPROP")
      .sprite("disappearprop")
      .on(Ev::Create, vanishing_create)
      .on(Ev::AnimationEnd, destroy_self);
}

}  // namespace veldra
