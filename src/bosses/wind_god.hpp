#pragma once
// The Wind God WINDGODBOSS: its looping sequence WINDGODWINDS flies it from
// one fixed scene point to the next at 16 px a step, zigzagging down the
// scene, and drops a twister, an oil barrel or snakes at every turn. A
// weapon kill leaves it inactive in the scene.
#include <array>
#include <string_view>

#include "bosses/objects.hpp"
#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr int kWindsTimeline = 25;
inline constexpr std::string_view kWindsName = "WINDGODWINDS";
inline constexpr double kWindSpeed = 16;

// One moment of the flight: the sprite shown, the hazard dropped where the
// god is, and the scene point it then flies at.
struct WindMoment {
  double time;
  const char* sprite;
  int hazard;
  double x, y;
};

// Each gap is the next leg's length over 16 px a step, so the god comes to
// each point as the next moment fires; the lap's end (a step with no action)
// leaves the last leg, from the bottom row's right end to its left, its 65
// steps before moment 0 sends the god straight back up.
inline constexpr std::array<WindMoment, 9> kWinds = {{
    {0, "windgodattackR", obj::GODTWISTER, 120, 202},
    {42, "windgodattackR", obj::GODOILBARREL, 1160, 202},
    {107, "windgodattackL", obj::GODSNAKES, 410, 352},
    {155, "windgodattackR", obj::GODOILBARREL, 880, 352},
    {184, "windgodattackL", obj::GODTWISTER, 640, 442},
    {200, "windgodattackR", obj::GODSNAKES, 880, 692},
    {222, "windgodattackL", obj::GODTWISTER, 640, 782},
    {238, "windgodattackR", obj::GODOILBARREL, 1160, 882},
    {271, "windgodattackL", obj::GODSNAKES, 120, 882},
}};
inline constexpr double kWindsLapEnd = 335;
inline constexpr int kWindsLap = 336;

// Three of each hazard fall every lap and nothing but a touch removes a
// barrel or snakes: only the newest few of each kind stay, the oldest goes.
inline constexpr int kHazardsKept = 3;

// The twister lifts the player it hurts by this much speed, and lives for
// one run of its animation at this speed.
inline constexpr double kTwisterLift = 2;
inline constexpr double kTwisterImageSpeed = 0.1;

void install_wind_god(Assets& assets);

}  // namespace veldra::boss
