#pragma once
// The Blind Ice Man BLINDICEMAN: walks between the turn markers at 6 px a
// step and never falls; its drop sequence lets ice balls fall from it and
// from a point ahead of it. Weapons and the player's body take turns in
// hurting it. Also its spare death controller, BLINDICEMANDEADQUEU, which no
// death creates.
#include <array>

#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr double kIceManWalk = 6;

// The drop sequence: nine moments, each one ice ball falling at 30 px a step
// from a point taken from the boss's present position. The point ahead is
// always to the right, whatever way the boss faces.
inline constexpr int kBallsThrowsTimeline = 27;
inline constexpr const char* kBallsThrowsName = "BALLSTHROWS";
inline constexpr double kBallDropSpeed = 30;
struct BallDrop {
  double time;    // the moment's step
  double dx, dy;  // from the boss's position
};
inline constexpr double kAheadX = 250, kAheadY = 140;
inline constexpr std::array<BallDrop, 9> kBallDrops = {{
    {0, 0, 0},
    {18, 0, 0},
    {36, kAheadX, kAheadY},
    {54, 0, 0},
    {72, kAheadX, kAheadY},
    {90, 0, 0},
    {108, kAheadX, kAheadY},
    {126, 0, 0},
    {144, kAheadX, kAheadY},
}};

// The spare controller's wait before the world map.
inline constexpr int kIceManControllerWait = 400;

// The Ice Man with his sequence, and the spare controller.
void install_blind_ice_man(Assets& assets);
// The spare controller alone: a death controller (BOSSDEADQUEU, its parent)
// with the longer wait, which also ends the screen shake.
void install_blind_ice_man_controller(Assets& assets);

}  // namespace veldra::boss
