#pragma once
// The weapons no warrior throws: shots, floor weapons, spiders, reapers, the
// light beam and the bone dust. Each is a member of the weapon kind its row
// in kind_assignment.hpp gives, which does its damage, and ends by the
// removal rules of the thrown weapons (thrown_rows.hpp). Nothing in the game
// makes them but the development triggers (development_triggers.hpp), and the
// spiders, which the hatching eggs release.
#include <string_view>

#include "engine/world.hpp"
#include "weapons/thrown_rows.hpp"

namespace veldra {

namespace loose {

// Defines the type under its assigned kind (when the kind is part of the
// world: small test worlds may leave it out) with its removal rules, and
// gone once wholly outside the scene. Throws RegistryError for a type with
// no kind row.
TypeBuilder define(Assets& assets, int number, std::string_view name, std::string_view sprite, unsigned removals);

// The floor weapons' blast: the enemy explosion at the weapon, its sound, and the weapon is gone.
void explode(Ctx& c);

}  // namespace loose

void install_loose_weapons(Assets& assets);

}  // namespace veldra
