#pragma once
// The continue screen, room CONTINUE, entered at a game over while a
// continue is in stock. Its cursor moves as every selection cursor does; A
// held on a box takes it, in every frame it stays held (no latch):
// YES, with a continue in stock, clears the score, gives both players five
// lives, spends the continue and returns to the world map; NO clears the
// score, starts the all-levels switch-off (which locks the stages again)
// and goes to the title, leaving the lives and the continues as they are.
// The room starts the cursor on neither box, so a button still held from
// the last moment of play takes nothing.
#include "engine/world.hpp"

namespace veldra {

inline constexpr double kContinueLives = 5;

void install_continue_screen(Assets& assets);

}  // namespace veldra
