#pragma once
// The colours of the panels that open over the map (the exit question, the
// saved-game chooser): one look for both.
#include "engine/draw.hpp"

namespace veldra::panel {

inline constexpr int kFill = bgr(22, 18, 40);
inline constexpr int kEdge = bgr(196, 170, 96);
inline constexpr int kButtonFill = bgr(58, 44, 86);
inline constexpr int kCream = bgr(231, 227, 203);
inline constexpr int kShade = bgr(0, 0, 0);

}  // namespace veldra::panel
