#pragma once
#include "engine/world.hpp"

namespace veldra {

// The items and spots that unlock the secret warriors, with their own motion
// (the player body's touch does the unlocking), and the six messages that
// stand in the rooms where an unlock is seen.
void install_unlock_items(Assets& assets);

// What the Emerald King's stomp adds to the score.
inline constexpr int kEmeraldKingStompBonus = 5000;

}  // namespace veldra
