#pragma once
// The warrior-select screen: the starter places the cursor 34 frames in; the
// portrait tile under it shows its caption, and A stores its warrior index in
// pone and leaves for the map (or the two-player notice).
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kCursorDelay = 34;
inline constexpr double kCursorStartX = 16, kCursorStartY = 230;

void install_warrior_select(Assets& assets);

}  // namespace veldra
