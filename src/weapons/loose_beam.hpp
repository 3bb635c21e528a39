#pragma once
// The light beam, WEAPONULTRA. Its creation switches the screen to view 1
// (view 0 and view 2 hidden) until the scene ends; nothing switches back.
// So that the game stays playable wherever the beam appears, view 1 then
// takes view 0's region, port and borders and follows the player body as
// view 0 does. The beam itself has no end but leaving the scene wholly.
#include "engine/world.hpp"

namespace veldra {

namespace light_beam {
inline constexpr int kWhite = bgr(255, 255, 255);
inline constexpr double kAlpha = 0.6;
}  // namespace light_beam

// View 1 shown in place of view 0, following the player body.
void show_view_one(World& w);

void install_light_beam(Assets& assets);

}  // namespace veldra
