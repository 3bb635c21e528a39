#pragma once
// The Chief Mole CHIEFMOLE: stands where it is placed and lobs and throws
// bouncing bombs to the left from its sequence MOLEFIRE; weapons pass through
// it, a stomp does nothing and a side touch hurts. A falling ice spike sinks
// it, and its first touch of the ice water ends the fight. The breakable ice
// COLDFLOORBREAK under it falls when a spike passes and sets the shatter
// floors it meets falling too.
#include <array>
#include <string_view>

#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr int kMoleFireTimeline = 39;
inline constexpr std::string_view kMoleFireName = "MOLEFIRE";
// A bomb every 30 steps, the first 30 steps after the mole appears; the lap
// of 121 steps keeps the rhythm across the loop.
inline constexpr std::array<double, 4> kMoleFireMoments = {30, 60, 90, 120};
// A high lob, then a flat throw, always to the left.
inline constexpr std::array<double, 4> kMoleFireDirections = {135, 180, 135, 180};
inline constexpr double kMoleBombSpeed = 16;

inline constexpr double kMoleSinkSpeed = 8;
inline constexpr double kFloorBreakSpeed = 12;
inline constexpr double kShatterFallSpeed = 10;

void install_chief_mole(Assets& assets);

}  // namespace veldra::boss
