#pragma once
// Object numbers of the enemies: the kinds, the parents whose members the
// player's body treats alike (hurt on touch, stomped once, stomped three
// times), and the generic templates. Types without a number in the game's
// object order take one from the enemies' block, 22000 upward (22000-22099
// is the kinds' and templates' share).
#include "enemies/walker_objects.hpp"
#include "enemies/shot_objects.hpp"
#include "enemies/cycle_objects.hpp"
#include "enemies/shooter_objects.hpp"
#include "enemies/series_objects.hpp"
#include "enemies/battle_objects.hpp"
#include "enemies/charger_objects.hpp"
#include "enemies/flier_objects.hpp"

namespace veldra::obj {

inline constexpr int FROSTSTOMPTARGET = 322;
inline constexpr int ENEMYDUMMYHURT = 358;
inline constexpr int ENEMYDUMMYGHOST = 359;
inline constexpr int ENEMYDUMMYSM = 360;
inline constexpr int ENEMYDUMMYLG = 361;

// Generic templates no scene places and nothing creates.
inline constexpr int APPEARENEMY = 22000;
inline constexpr int NORM = 22001;
inline constexpr int LARGENORM = 22002;
inline constexpr int STANDANDSHOOT = 22003;
inline constexpr int ANGLESTANDANDSHOOT = 22004;
inline constexpr int FLOATER = 22005;
inline constexpr int CLIMBERS = 22006;

}  // namespace veldra::obj
