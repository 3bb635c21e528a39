#pragma once
// The heads-up display HUDVIEWER: score, coins with the turning coin icon,
// the health icon, lives and the warrior's short name, at the top of view 0.
#include <string>
#include <string_view>

#include "engine/world.hpp"

namespace veldra {

// Sprites of the display: the turning coin, and the health icon whose four
// frames are the four health pictures.
inline constexpr std::string_view kHudCoinSprite = "hudcoin";
inline constexpr std::string_view kHudHealthSprite = "hudhealth";

// Which of the four health pictures shows (0 = the first), -1 for none.
int health_icon(double health);
// The short name the display shows for a warrior index; "" outside 0 to 45.
std::string_view warrior_short_name(double pone);
// A number as the display writes it: whole numbers without decimals.
std::string number_text(double value);

void install_hud(Assets& assets);

}  // namespace veldra
