#pragma once
// The panels that open over the map (the exit question, the saved-game
// chooser): one look for both, the map dimmed under a framed panel.
#include "engine/draw.hpp"

namespace veldra::panel {

inline constexpr int kFill = bgr(22, 18, 40);
inline constexpr int kEdge = bgr(196, 170, 96);
inline constexpr int kButtonFill = bgr(58, 44, 86);
inline constexpr int kCream = bgr(231, 227, 203);
inline constexpr int kShade = bgr(0, 0, 0);

// The whole screen darkened; the draw state's colour and alpha are left changed.
inline void dim_the_map(DrawList& d) {
  d.state.alpha = 0.55;
  d.state.color = kShade;
  d.rect(0, 0, 640, 480);
  d.state.alpha = 1;
}

inline void framed_box(DrawList& d, double left, double top, double right, double bottom, int fill, int edge) {
  d.state.color = fill;
  d.rect(left, top, right, bottom);
  d.state.color = edge;
  d.rect(left, top, right, bottom, true);
}

}  // namespace veldra::panel
