/*
 * Two end-step handlers test the one flag `alllev` and write 1 or 0 to their list of globals
 * through a shared loop. The tests exclude each other, and a value other than 0 or 1 leaves both
 * idle.
 */
#include "frontend/all_levels_switch.hpp"

#include <span>

#include "frontend/all_levels_sets.hpp"
#include "frontend/objects.hpp"

namespace veldra {

namespace {

void set_all(GameState& g, std::span<const all_levels::Flag> set, double value) {
  for (all_levels::Flag f : set) g.*f = value;
}

void switch_on_end_step(Ctx& c) {
  if (c.g.alllev == 1) set_all(c.g, all_levels::kOnSet, 1);
}

// Clearing the flag here lets the end step below pass its test.
void switch_off_create(Ctx& c) { c.g.alllev = 0; }
void switch_off_end_step(Ctx& c) {
  if (c.g.alllev == 0) set_all(c.g, all_levels::kOffSet, 0);
}

}  // namespace

void install_all_levels_switch(Assets& assets) {
  assets.types.define(obj::CHEATALLLEV, "CHEATALLLEV").visible(false).on(Ev::EndStep, switch_on_end_step);
  assets.types.define(obj::CHEATALLLEVOFF, "CHEATALLLEVOFF")
      .visible(false)
      .on(Ev::Create, switch_off_create)
      .on(Ev::EndStep, switch_off_end_step);
}

}  // namespace veldra
