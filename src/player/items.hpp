#pragma once
// Items: the point, life, continue and health pickups, the random item
// ITEMSRANDOM and the unused LIFEORB. What a touch does is below, for the
// player form's touch handlers to call; each removes the touched item (c.other).
#include "engine/world.hpp"

namespace veldra {

void collect_points(Ctx& c, int points);  // sound CPUSELECTDOWN; score + points
void collect_continue(Ctx& c);            // unocontinue + 1; sound DISAPPEARS
void collect_extra_life(Ctx& c);          // sound LIFESFX; ponelives + 1
void collect_full_health(Ctx& c);         // sound MAGICDOWN; healthpone 100

// The item a random roll of 0 to 6 becomes.
int random_item_type(int roll);

void install_items(Assets& assets);

}  // namespace veldra
