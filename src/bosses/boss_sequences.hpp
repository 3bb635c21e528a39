#pragma once
// The ten boss sequences that no fight starts: what each moment does when an
// instance (the runner) runs one. Their moment times are assets; the first
// moment of each is at 0, so a run from moment 0 acts at once.
#include <array>
#include <span>
#include <string_view>

#include "engine/world.hpp"

namespace veldra::boss {

struct SequenceTimes {
  int timeline;
  std::string_view name;
  std::span<const double> times;
};

namespace sequence_times {
inline constexpr std::array<double, 5> kIceBombs = {0, 36, 72, 108, 144};
inline constexpr std::array<double, 11> kBats = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
inline constexpr std::array<double, 5> kCannons = {0, 20, 40, 60, 80};
inline constexpr std::array<double, 3> kIceBalls = {0, 40, 80};
inline constexpr std::array<double, 2> kDraconanShots = {0, 30};
inline constexpr std::array<double, 7> kDeathChain = {0, 8, 16, 24, 32, 40, 48};
inline constexpr std::array<double, 10> kAcidBalls = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
inline constexpr std::array<double, 4> kDragons = {0, 30, 60, 90};
inline constexpr std::array<double, 7> kEggs = {0, 20, 40, 60, 80, 100, 120};
}  // namespace sequence_times

inline constexpr std::array<SequenceTimes, 10> kStarterlessSequences = {{
    {9, "ICEBOMBTHROWONE", sequence_times::kIceBombs},
    {10, "BATTHROW", sequence_times::kBats},
    {11, "CANNONLINE", sequence_times::kCannons},
    {16, "ICERBALLS", sequence_times::kIceBalls},
    {21, "DRACONANSHOOT", sequence_times::kDraconanShots},
    {22, "MIDBOSSDEATH", sequence_times::kDeathChain},
    {23, "SKULLERBOSSDEATH", sequence_times::kDeathChain},
    {26, "ACIDBALLS", sequence_times::kAcidBalls},
    {31, "DARKDRAGGONCREATE", sequence_times::kDragons},
    {34, "EGGERS", sequence_times::kEggs},
}};

// The death chains' explosions, by moment, from the runner.
struct Offset {
  double dx, dy;
};
inline constexpr std::array<Offset, 7> kDeathChainBlasts = {{{-80, 80}, {20, -40}, {0, 0}, {-30, 60}, {-30, 60}, {0, 0}, {20, 90}}};

inline constexpr double kIceVolleyRise = 304;  // the ice balls leave this far above the runner
inline constexpr double kAcidRise = 160;       // the fireballs leave this far above the runner
inline constexpr double kAcidBallSpeed = 10, kAcidRunSpeed = 14;
inline constexpr double kDragonSpeed = 12;
inline constexpr int kDragonFarthestX = 20000;
inline constexpr int kDragonHighest = 300, kDragonLowest = 100;  // above the player

// The development scene that runs each sequence once on a runner of its own.
inline constexpr const char* kSequencesScene = "BOSSSEQUENCES";
inline constexpr double kRunnerWalk = 2;  // the runners that need a direction walk right

void install_boss_sequences(Assets& assets);

}  // namespace veldra::boss
