#pragma once
// WARRIORSELECTTWO: no second player's pick is read anywhere yet, so the room
// shows a short notice and goes on to the map by itself.
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kNoticeFrames = 90;  // three seconds at 30 steps
inline constexpr const char* kNoticeLines[] = {"TWO PLAYERS", "PLAYER TWO'S WARRIOR SELECT IS STILL TO COME"};

void install_two_player_notice(Assets& assets);

}  // namespace veldra
