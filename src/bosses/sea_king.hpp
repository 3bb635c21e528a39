#pragma once
// The Sea King DEO, the boss of the Island of the King: it flies path 5 back
// and forth, fades to a faint drawing and back with an explosion at each
// change, and its looping sequence BUBBLESKINGOSEA sends volleys of shots
// through the scene from two fixed bands, with a skull rising under the
// player.
#include <array>
#include <string_view>

#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr std::string_view kSeaKingPath = "path5";
inline constexpr double kSeaKingPathSpeed = 12;

// The pulse: alarm 1 fades, alarm 2 brings it back.
inline constexpr int kFadeAlarm = 1, kFullAlarm = 2;
inline constexpr int kFirstPulse = 10, kFadedSteps = 100, kFullSteps = 300;
inline constexpr double kFadedAlpha = 0.4;

inline constexpr int kVolleyTimeline = 24;
inline constexpr std::string_view kVolleyName = "BUBBLESKINGOSEA";
// Five moments, the first at 0; the lap is 201 steps.
inline constexpr std::array<double, 5> kVolleyMoments = {0, 50, 100, 150, 200};

// One shot of a volley: made at a random whole point of its band, moving so.
struct VolleyBand {
  int shot;
  int x_min, x_max, y_min, y_max;
  double speed, direction;
};
// The skull under every player body: this far below it, rising so.
inline constexpr double kSkullBelow = 40, kSkullSpeed = 12, kSkullDirection = 90;

void install_sea_king(Assets& assets);

}  // namespace veldra::boss
