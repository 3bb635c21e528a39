#pragma once
// The Dungeon Beast DUNGEONBOSS: walks between the turn markers at 12 px a
// step, lunges at 14 and fires a bouncing green fireball at a player 200 px
// ahead of it; weapons and the player's body take turns in hurting it.
#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr double kBeastWalk = 12;
inline constexpr double kFireballGravity = 0.8;
inline constexpr int kFireballPoints = 100;
// A fireball that walls keep in the scene would bounce on for ever, one more
// every 100 steps: it goes out after this many steps.
inline constexpr int kFireballLife = 150;
inline constexpr int kFireballLifeAlarm = 0;

void install_dungeon_beast(Assets& assets);

}  // namespace veldra::boss
