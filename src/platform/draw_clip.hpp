#pragma once
// Cutting a drawn image down to the visible area before it reaches the
// renderer: a floor stretched to a million pixels, or turned, costs only what
// it shows. The visible part shows the texels it would have shown uncut.
#include <array>

namespace veldra {

struct ClipPoint {
  float x = 0, y = 0;  // screen position
  float u = 0, v = 0;  // texture position
};

struct ClipRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool holds(const ClipPoint& p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// A convex quad cut to a rectangle is a convex polygon of at most eight corners.
struct ClipPolygon {
  std::array<ClipPoint, 8> at{};
  int n = 0;
};

// The part of the convex quad `q` (corners in order) inside `r`; n = 0 when none is.
ClipPolygon clip_quad(const std::array<ClipPoint, 4>& q, const ClipRect& r);

// The corners of a w x h box at (x, y) with texture box (u, v, tw, th), turned
// `degrees` clockwise on screen about the point (cx, cy).
std::array<ClipPoint, 4> turned_quad(float x, float y, float w, float h, float u, float v, float tw, float th,
                                     double degrees, float cx, float cy);

// An unturned copy: the texels `sx, sy, sw, sh` stretched over the screen box `x, y, w, h`.
struct TexelCopy {
  int sx = 0, sy = 0, sw = 0, sh = 0;
  float x = 0, y = 0, w = 0, h = 0;
};

// Up to three pieces a side: the visible part of the first texel, the whole
// texels, the visible part of the last. A part of one texel looks as the
// whole texel does, so each piece is again a plain stretched copy, with
// whole-pixel edges (neighbours leave no seams) and inside `r`.
struct TexelCopies {
  std::array<TexelCopy, 9> at{};
  int n = 0;
};

// The part of `c` inside `r` (a rectangle of whole pixels), as plain copies; n = 0 when none shows.
TexelCopies cut_copy(const TexelCopy& c, const ClipRect& r);

}  // namespace veldra
