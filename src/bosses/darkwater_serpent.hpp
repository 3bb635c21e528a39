#pragma once
// The Darkwater Serpent SERPENTDARKWATERS: only weapons hurt it. Its looping
// sequence SERPENTFIRE fires a shot to the left four times a lap and starts
// it along path 6 three times; the fire kinds burst into an explosion on it.
#include <array>
#include <string_view>

#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr int kSerpentFireTimeline = 38;
inline constexpr std::string_view kSerpentFireName = "SERPENTFIRE";
inline constexpr std::string_view kSerpentPath = "path6";
inline constexpr double kSerpentPathSpeed = 8;
inline constexpr double kSerpentShotSpeed = 12;
// Path 6 is 640 px long: out and back at 8 px a step takes this many steps.
inline constexpr int kSerpentRoundTrip = 160;

// The seven moments' steps, then the lap's end (a step with no action), so
// that a lap is 480 steps. The path starts (moments 1, 3, 5) lie a round
// trip apart, the next lap's first start included: every restart finds the
// serpent back where the path began, so it never drifts. The shots
// (moments 0, 2, 4, 6) are 120 steps apart.
inline constexpr std::array<double, 8> kSerpentFireTimes = {0, 20, 120, 180, 240, 340, 360, 479};
inline constexpr int kSerpentLap = 480;

void install_darkwater_serpent(Assets& assets);

}  // namespace veldra::boss
