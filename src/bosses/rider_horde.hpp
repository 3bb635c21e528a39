#pragma once
// The Rider horde: any number of riders HORDEBOSS, one boss on the shared
// counter `global.hordekill`. Each rides path 0 from where it stands, runs
// its own copy of the bomb sequence BOMBTHROWONE and throws once by itself
// when the player is in front of it.
#include <array>
#include <string_view>

#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr int kBombThrowTimeline = 8;
inline constexpr std::string_view kBombThrowName = "BOMBTHROWONE";
// Five moments spread over the 180 steps that the random starts cover, the
// last at 180, so that every start drawn lands at or before the last moment
// and every lap of 181 steps throws five times.
inline constexpr std::array<double, 5> kBombMoments = {36, 72, 108, 144, 180};
inline constexpr int kLatestBombStart = 180;

// A moment's bombs, by the running rider's direction.
struct BombThrow {
  double speed, direction;
};
inline constexpr BombThrow kBombsRight{20, 15};
inline constexpr BombThrow kBombsLeft{16, 165};

void install_rider_horde(Assets& assets);

}  // namespace veldra::boss
