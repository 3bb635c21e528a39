#include "platform/draw_clip.hpp"

#include <cmath>
#include <numbers>

namespace veldra {

namespace {

// One edge of the rectangle: keeps the points whose `side` is >= 0.
template <typename Side>
int clip_edge(const ClipPoint* in, int n, ClipPoint* out, Side side) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const ClipPoint& a = in[i];
    const ClipPoint& b = in[(i + 1) % n];
    const float sa = side(a), sb = side(b);
    if (sa >= 0) out[m++] = a;
    if ((sa >= 0) != (sb >= 0)) {
      const float t = sa / (sa - sb);
      out[m++] = ClipPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
    }
  }
  return m;
}

}  // namespace

ClipPolygon clip_quad(const std::array<ClipPoint, 4>& q, const ClipRect& r) {
  // Each edge adds at most one corner: 4 grow to at most 8.
  ClipPoint a[8], b[8];
  int n = 4;
  for (int i = 0; i < 4; ++i) a[i] = q[static_cast<size_t>(i)];
  n = clip_edge(a, n, b, [&](const ClipPoint& p) { return p.x - r.x0; });
  n = clip_edge(b, n, a, [&](const ClipPoint& p) { return r.x1 - p.x; });
  n = clip_edge(a, n, b, [&](const ClipPoint& p) { return p.y - r.y0; });
  n = clip_edge(b, n, a, [&](const ClipPoint& p) { return r.y1 - p.y; });
  ClipPolygon out;
  double twice_area = 0;  // a quad only touching the rectangle leaves a sliver of no area
  for (int i = 0; i < n; ++i) twice_area += double(a[i].x) * a[(i + 1) % n].y - double(a[(i + 1) % n].x) * a[i].y;
  if (n < 3 || std::abs(twice_area) < 1e-6) return out;
  out.n = n;
  for (int i = 0; i < n; ++i) out.at[static_cast<size_t>(i)] = a[i];
  return out;
}

std::array<ClipPoint, 4> turned_quad(float x, float y, float w, float h, float u, float v, float tw, float th,
                                     double degrees, float cx, float cy) {
  std::array<ClipPoint, 4> q = {ClipPoint{x, y, u, v}, ClipPoint{x + w, y, u + tw, v},
                                ClipPoint{x + w, y + h, u + tw, v + th}, ClipPoint{x, y + h, u, v + th}};
  if (degrees == 0) return q;
  // Screen y runs down, so this turn is clockwise as seen.
  const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  for (ClipPoint& p : q) {
    const double dx = p.x - cx, dy = p.y - cy;
    p.x = static_cast<float>(cx + dx * c - dy * s);
    p.y = static_cast<float>(cy + dx * s + dy * c);
  }
  return q;
}

}  // namespace veldra
