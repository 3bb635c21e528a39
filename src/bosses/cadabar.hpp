#pragma once
// Cadabar CADABARBOSS, the boss of the River of Blood: it flies path 4 back
// and forth and, whenever the player is in the band below it, drops a blue
// fireball and turns every blue fireball in the scene toward the player, at
// most once every 40 steps. Only weapons count; its touch hurts only a
// player standing level with it.
#include <string_view>

#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr std::string_view kCadabarPath = "path4";
inline constexpr double kCadabarPathSpeed = 12;
inline constexpr double kDropBand = 140;  // the band: its mask moved this far down
inline constexpr double kDropAimSpeed = 16;
inline constexpr int kDropAlarm = 1, kDropRest = 40;

// Cadabar's own gate on its drops, an instance value: never the player's
// throw gate `global.okshoot`.
int okshoot(const Instance& cadabar);

void install_cadabar(Assets& assets);

}  // namespace veldra::boss
