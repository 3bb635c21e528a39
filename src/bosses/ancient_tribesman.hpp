#pragma once
// The Ancient Tribesman ANCIENTEMPEROR: walks under the floor-follow physics,
// right at 10 px a step and then at 12 between the turn markers; 20 steps
// after each turn to the right (and 12 after a counted stomp or side hurt)
// it fires a volley of one to three thunder shots to the right. Weapons and
// the player's body take turns in hurting it; a weapon kill leaves it
// inactive in the scene.
#include <array>

#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr double kTribesmanFirstWalk = 10;
inline constexpr int kVolleyAlarm = 2, kVolleyPauseAlarm = 1;
inline constexpr int kVolleyDelay = 20;  // from a turn to the right
inline constexpr int kVolleyPause = 20;  // `empshot` stays 1 this long
inline constexpr double kVolleyBand = 100;
inline constexpr double kVolleyDrop = 80;  // the shots leave this far below the boss

// The volley, drawn with two rolls: 1 in 20 gives three shots, else 1 in 10
// two, else one. Speeds in the order the shots are made, all moving right.
struct Volley {
  int one_in;  // the roll that gives this volley (0: what is left)
  std::array<double, 3> speeds;
  int shots;
};
inline constexpr std::array<Volley, 3> kVolleys = {{
    {20, {12, 8, 16}, 3},
    {10, {12, 16, 0}, 2},
    {0, {12, 0, 0}, 1},
}};

// Landing on its floor: along the motion to contact, at most this far.
inline constexpr double kBeastFloorReach = 12;

void install_ancient_tribesman(Assets& assets);

}  // namespace veldra::boss
