#pragma once
// Where the 640 x 480 screen sits in a window: the largest whole-number scale
// that fits, centred with black bars; a window smaller than the screen gets a
// plain fit so nothing is cut off.
#include <algorithm>
#include <cmath>

namespace veldra {

struct Letterbox {
  int x = 0, y = 0, w = 640, h = 480;
  double scale = 1;
  // A window point in screen pixels (may lie outside 0..640 x 0..480 on the bars).
  double to_screen_x(double wx) const { return (wx - x) / scale; }
  double to_screen_y(double wy) const { return (wy - y) / scale; }
};

inline Letterbox fit_letterbox(int out_w, int out_h, int screen_w = 640, int screen_h = 480) {
  Letterbox b;
  if (out_w <= 0 || out_h <= 0) return b;
  double fit = std::min(double(out_w) / screen_w, double(out_h) / screen_h);
  b.scale = fit >= 1 ? std::floor(fit) : fit;
  b.w = static_cast<int>(std::lround(screen_w * b.scale));
  b.h = static_cast<int>(std::lround(screen_h * b.scale));
  b.x = (out_w - b.w) / 2;
  b.y = (out_h - b.h) / 2;
  return b;
}

}  // namespace veldra
