#pragma once
// The title: the press-start MAININITIALIZE waits for A; its controller puts
// up the maker's caption (with the Escape watch) and the idle timer, and
// becomes the logo MAINSTART, which shows the four-item menu 100 frames
// later. The alternate chain (MAININITIATEALT, MAINLOGOALTAPPEAR,
// MAINSTARTALT) shows the six-item menu and has no idle timer.
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kMenuAfterPress = 100;    // frames from the title press to the menu
inline constexpr int kIdleUntilPrologue = 1300;  // frames from the title press to the prologue
inline constexpr int kAltTitleAfter = 40;      // frames before the alternate logo appears
inline constexpr double kLogoX = 320, kLogoY = 164;
inline constexpr double kMenuX = 400, kMenuTop = 284, kMenuGap = 30;

// A: face button 1 of gamepad 1 or button 1 of joystick 1, held.
bool title_a_held(const Input& in);

void install_title_chain(Assets& assets);

}  // namespace veldra
