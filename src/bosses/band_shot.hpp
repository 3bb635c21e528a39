#pragma once
// What the walking bosses that fire ahead of them share: the facing sprites
// and the band shot. With the player body in the band 200 px to one side, a
// boss that faces that way and may fire lunges at 14 px a step, shows its
// firing sprite (if it has one) and fires one shot that way at 10 px a step;
// its alarm 0 is then set to 100 steps. The left band is tested first: a
// player there while the boss faces right draws no shot at all.
#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr double kBandOffset = 200;
inline constexpr double kLungeSpeed = 14;
inline constexpr double kShotSpeed = 10;
inline constexpr int kShotAlarm = 0;
inline constexpr int kShotRest = 100;

// Direction 0 shows `right`, 180 shows `left`; any other direction (a fall)
// leaves the sprite as it is.
void face(World& w, Instance& boss, const char* left, const char* right);

struct BandShot {
  int shot;                      // the object fired
  const char* sprite_left = nullptr;  // shown when firing (nullptr: no firing sprite)
  const char* sprite_right = nullptr;
};

// The shot test of one step; true when it fired.
bool band_shot(World& w, Instance& boss, const BandShot& shot);

}  // namespace veldra::boss
