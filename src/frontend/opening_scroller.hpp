#pragma once
// The opening: the scroller INTROMOVE pans right, releases the phoenix and
// opens the title; INTROTHUND keeps the lightning going; VICTORBACKCHANGE
// sets the title's backdrop layers for the only backdrop variant.
#include "engine/world.hpp"

namespace veldra {

inline constexpr double kScrollSpeed = 4;
inline constexpr int kPhoenixAfter = 230;  // alarm 1: the scroller stops and the phoenix flies
inline constexpr int kTitleAfter = 600;    // alarm 0: on to the title
inline constexpr double kPhoenixX = 1280, kPhoenixY = 480;

void install_opening(Assets& assets);

}  // namespace veldra
