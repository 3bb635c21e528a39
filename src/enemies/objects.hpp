#pragma once
// Object numbers of the enemy kinds: the parents whose members the player's
// body treats alike (hurt on touch, stomped once, stomped three times).
#include "enemies/walker_objects.hpp"

namespace veldra::obj {

inline constexpr int FROSTSTOMPTARGET = 322;
inline constexpr int ENEMYDUMMYHURT = 358;
inline constexpr int ENEMYDUMMYGHOST = 359;
inline constexpr int ENEMYDUMMYSM = 360;
inline constexpr int ENEMYDUMMYLG = 361;

}  // namespace veldra::obj
