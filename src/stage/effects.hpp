#pragma once
// Blood, stars, splash, scream, the bubble and flame that replace an enemy,
// and the small helpers every stage element shares.
#include <string_view>

#include "engine/world.hpp"
#include "stage/objects.hpp"

namespace veldra::stage {

void install_effects(Assets& assets);

// True when the instance's mask, moved by (dx, dy), would overlap a warrior.
inline bool warrior_at(World& w, const Instance& self, double dx, double dy) {
  return w.place_meeting(self, self.x + dx, self.y + dy, PLAYERDUMMY);
}

// A warrior coming down onto a thing: falling, and still above its y + reach.
inline bool stomping(const Instance& warrior, const Instance& thing, double reach) {
  return warrior.vspeed() > 0 && warrior.y < thing.y + reach;
}

// Creates a type owned by another folder, known here only by its name;
// nullptr (and nothing happens) while that type does not exist.
Instance* create_named(World& w, std::string_view name, double x, double y);

// Whether a hurt token's flash is still counting down (the player is in
// the invulnerable time that the flash itself ends).
bool hurt_flash_running(World& w);

// Removal for things that fall or fly off: once wholly outside the scene
// below it or beside it (above the top they may still come back down).
void leave_unless_above(Ctx& c);

// Short lifetimes for objects whose work is done (spawners, markers).
inline constexpr int kLifetimeAlarm = 11;

}  // namespace veldra::stage
