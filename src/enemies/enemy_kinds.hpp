#pragma once
// The enemy kinds: parent types whose members the player's body treats
// alike, with the touch-sound gate they share and the large kind's timers,
// leaving and weapon reactions.
#include "engine/world.hpp"

namespace veldra {

// Timers of the kinds. The ghost and small kinds' sound gate is timer 0, which
// members with a timer 0 of their own take over (the gate then waits for
// another instance). The large kind keeps its sound gate and its thunder death
// on timers no member uses, so a touched large enemy never dies by the gate's
// timer and a member's own timer 0 cannot swallow the thunder death; a timer 0
// a member starts without handling it still ends it.
inline constexpr int kKindSoundTimer = 0;
inline constexpr int kLargeCountTimer = 1;
inline constexpr int kLargeSoundTimer = 10;
inline constexpr int kLargeDeathTimer = 11;

void install_enemy_kinds(Assets& assets);

}  // namespace veldra
