#pragma once
// What a weapon's work leaves behind: the vanishing remains of the vanishing
// kind's kills, the axe stuck in the floor that a thrown axe becomes, a soul
// that flies to the player, and walking vampire remains. Each scores, stands
// or walks a while and goes by itself.
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kVanishingScore = 100;  // the vanishing remains, on top of the kill's own 100
inline constexpr int kSoulScore = 100;
inline constexpr int kRemainsScore = 100;  // the walking remains' burst
inline constexpr int kRemainsSteps = 80;
inline constexpr int kRemainsWalk = 6, kRemainsRun = 12;  // px a step, before and after a turn marker
inline constexpr double kSoulSpeed = 12;

void install_props(Assets& assets);

}  // namespace veldra
