#include "platform/draw_clip.hpp"

#include <algorithm>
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

// One side of a stretched copy: texels [first, first + count) over pixels [from, to).
struct Span {
  int first = 0, count = 0;
  double from = 0, to = 0;
};

// The visible spans of `count` texels from `first`, stretched over [at, at + len), seen in the
// whole pixels [lo, hi). The copy covers the pixels a renderer gives it uncut (its start and its
// width each cut to whole pixels), and a pixel shows the texel under its centre.
int cut_side(double at, double len, int first, int count, double lo, double hi, Span* out) {
  if (count <= 0 || !(len > 0)) return 0;
  const double left = std::trunc(at), right = left + std::trunc(len);
  const double v0 = std::max(left, lo), v1 = std::min(right, hi);
  if (v1 <= v0) return 0;
  const double k = (right - left) / count;  // pixels a texel
  const auto begins = [&](int texel) { return left + std::ceil(texel * k - 0.5); };  // first pixel of a texel
  const auto under = [&](double pixel) {  // the texel under a pixel; as doubles, a tiny texel cannot overflow
    return static_cast<int>(std::clamp(std::floor((pixel - left + 0.5) / k), 0.0, count - 1.0));
  };
  // The texels [i0, i1) show; all of them on a side that is not cut, though
  // a shrunk copy's pixel centres miss some.
  const int i0 = v0 == left ? 0 : under(v0), i1 = v1 == right ? count : under(v1 - 1) + 1;
  int n = 0, whole0 = i0, whole1 = i1;
  if (begins(i0) < v0) {  // the first texel shows in part
    out[n++] = Span{first + i0, 1, v0, std::min(begins(i0 + 1), v1)};
    whole0 = i0 + 1;
  }
  const bool last_part = whole0 < i1 && begins(i1) > v1;  // so does the last
  if (last_part) whole1 = i1 - 1;
  if (whole1 > whole0) out[n++] = Span{first + whole0, whole1 - whole0, begins(whole0), begins(whole1)};
  if (last_part) out[n++] = Span{first + i1 - 1, 1, std::max(begins(i1 - 1), v0), v1};
  int kept = 0;  // pieces narrower than a pixel vanish
  for (int i = 0; i < n; ++i)
    if (out[i].to > out[i].from) out[kept++] = out[i];
  return kept;
}

}  // namespace

TexelCopies cut_copy(const TexelCopy& c, const ClipRect& r) {
  TexelCopies out;
  Span across[3], down[3];
  const int nx = cut_side(c.x, c.w, c.sx, c.sw, r.x0, r.x1, across);
  const int ny = cut_side(c.y, c.h, c.sy, c.sh, r.y0, r.y1, down);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      out.at[static_cast<size_t>(out.n++)] =
          TexelCopy{across[i].first, down[j].first, across[i].count, down[j].count, float(across[i].from),
                    float(down[j].from), float(across[i].to - across[i].from), float(down[j].to - down[j].from)};
  return out;
}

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
