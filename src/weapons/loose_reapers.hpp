#pragma once
// The homing reapers. A reaper flies with the motion it was made with, bent
// upward by its rise, until its turn; then it sets off once toward the
// player body at 20 px a step, and the timer of 18 steps it starts there
// ends it wherever it is. With no player body in play (dead, frozen or
// deactivated) it keeps its motion at the turn and still ends by that timer.
//
// The left reaper has kills of its own beside its kind's: the eight enemies
// of kReaperKills die at its touch for 100 points each, leaving nothing, and
// the reaper is used up.
#include <array>
#include <string_view>

#include "engine/world.hpp"
#include "enemies/charger_objects.hpp"
#include "enemies/cycle_objects.hpp"
#include "enemies/flier_objects.hpp"
#include "enemies/shooter_objects.hpp"
#include "enemies/walker_objects.hpp"
#include "weapons/objects.hpp"
#include "weapons/thrown_rows.hpp"

namespace veldra {

namespace reapers {

inline constexpr double kHoming = 20;
inline constexpr int kLastFlight = 18;
inline constexpr int kKillScore = 100;

struct Reaper {
  int number;
  std::string_view name, sprite;
  int turn;     // steps from creation to the turn
  Puff trail;   // every step
  double rise;  // gravity straight up, set every step; 0 for none
};
inline constexpr std::array kReapers = {
    Reaper{obj::WEAPONreaperR, "WEAPONreaperR", "weaponreaperR", 8,
           {BurstKind::Firework, BurstSize::Small, bgr(128, 255, 255), true}, 0.8},
    Reaper{obj::WEAPONreaperL, "WEAPONreaperL", "weaponreaperL", 8,
           {BurstKind::Firework, BurstSize::Small, bgr(128, 255, 255), true}, 0.8},
    Reaper{obj::WEAPONbloodreaperR, "WEAPONbloodreaperR", "weaponbloodreaperR", 18,
           {BurstKind::Firework, BurstSize::Small, bgr(128, 0, 0), false}, 0},
};

inline constexpr std::array kReaperKills = {obj::AVIARY,  obj::YELLOWCOBRA, obj::HEADLESSMONSTER, obj::SLAVEMONSTER,
                                            obj::BLACKBONE, obj::GRASSNINJA, obj::GROSS,          obj::VOLOTO};

}  // namespace reapers

void install_reapers(Assets& assets);

}  // namespace veldra
