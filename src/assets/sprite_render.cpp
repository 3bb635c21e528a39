// Rasterises sprite recipes: every pixel centre is mapped back into the
// shape's own coordinates and tested there, so rotated and scaled parts
// stay crisp and the result is the same on every run.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "assets/sprite_recipe.hpp"
#include "engine/quote_text.hpp"

namespace veldra {

namespace {

struct Affine {
  // x' = a x + c y + e ; y' = b x + d y + f
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  // The linear parts are multiplied, and this transform's offset goes through `o` before o's own
  // is added. Translating by 3 and then scaling by 2 takes x = 1 to 8, not 5.
  Affine then(const Affine& o) const {  // this first, then o
    return {o.a * a + o.c * b, o.b * a + o.d * b, o.a * c + o.c * d, o.b * c + o.d * d, o.a * e + o.c * f + o.e,
            o.b * e + o.d * f + o.f};
  }
  void apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + c * y + e;
    oy = b * x + d * y + f;
  }
  // Returns false and leaves `out` alone when the transform flattens the plane, as a scale of 0
  // does. `out` must be a different object from this one, since later lines still read the fields
  // after earlier ones have written `out`.
  bool invert(Affine& out) const {
    double det = a * d - b * c;
    if (std::fabs(det) < 1e-12) return false;
    out.a = d / det;
    out.b = -b / det;
    out.c = -c / det;
    out.d = a / det;
    out.e = -(out.a * e + out.c * f);
    out.f = -(out.b * e + out.d * f);
    return true;
  }
};

Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }

// Scales and then turns about the pivot, and moves by the offset last. Scaling first keeps it
// along the shape's own axes. The pivot moves only by the offset: pivot (8, 8) with offset (2, 0)
// lands on (10, 8).
Affine to_affine(const Placement& p) {
  if (p.identity()) return {};
  double r = p.rotate * std::numbers::pi / 180.0;
  double cs = std::cos(r), sn = std::sin(r);
  // Counter-clockwise on screen with y pointing down.
  Affine scale{p.sx, 0, 0, p.sy, 0, 0};
  Affine rot{cs, -sn, sn, cs, 0, 0};
  return translate(-p.px, -p.py).then(scale).then(rot).then(translate(p.px + p.dx, p.py + p.dy));
}

// Colours are 0xRRGGBBAA with channels not multiplied by alpha, hence the division by the
// resulting alpha. White at alpha 128 over opaque black gives 0x808080ff; over an empty pixel it
// stays white at alpha 128.
uint32_t blend_over(uint32_t dst, uint32_t src) {
  unsigned sa = src & 255;
  if (sa == 255) return src;
  if (sa == 0) return dst;
  unsigned da = dst & 255;
  double as = sa / 255.0, ad = da / 255.0;
  double ao = as + ad * (1 - as);
  if (ao <= 0) return 0;
  auto ch = [&](int shift) {
    double s = ((src >> shift) & 255), d = ((dst >> shift) & 255);
    return static_cast<uint32_t>(std::lround((s * as + d * ad * (1 - as)) / ao)) & 255;
  };
  return (ch(24) << 24) | (ch(16) << 16) | (ch(8) << 8) | static_cast<uint32_t>(std::lround(ao * 255));
}

// Blends all four bytes, alpha included. `t` must lie in 0 to 1, or a byte could leave its range
// and be cut by the mask.
uint32_t lerp_color(uint32_t c1, uint32_t c2, double t) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    double a = (c1 >> shift) & 255, b = (c2 >> shift) & 255;
    out |= (static_cast<uint32_t>(std::lround(a + (b - a) * t)) & 255) << shift;
  }
  return out;
}

// Squared distance to the nearest point of the segment. Clamping t gives lines round ends: from
// (13, 4) to the segment (0, 0)-(10, 0), t is cut to 1 and the result is 25. A segment of no
// length counts as a point.
double segment_distance2(double x, double y, double x1, double y1, double x2, double y2) {
  double vx = x2 - x1, vy = y2 - y1;
  double len2 = vx * vx + vy * vy;
  double t = len2 > 0 ? std::clamp(((x - x1) * vx + (y - y1) * vy) / len2, 0.0, 1.0) : 0.0;
  double dx = x - (x1 + t * vx), dy = y - (y1 + t * vy);
  return dx * dx + dy * dy;
}

bool inside(const Shape& s, double x, double y) {
  const auto& v = s.v;
  switch (s.kind) {
    case ShapeKind::Rect:
      // Right and bottom edges are excluded, so rects that share an edge never both claim a pixel.
      // x = 2 with width 3 covers the centres 2.5, 3.5 and 4.5.
      return v.size() >= 4 && x >= v[0] && x < v[0] + v[2] && y >= v[1] && y < v[1] + v[3];
    case ShapeKind::Ellipse: {
      if (v.size() < 4 || v[2] <= 0 || v[3] <= 0) return false;
      double nx = (x - v[0]) / v[2], ny = (y - v[1]) / v[3];
      return nx * nx + ny * ny <= 1.0;
    }
    case ShapeKind::Line: {
      if (v.size() < 4) return false;
      // The radius has a floor of half a unit, so a line of width 0 still shows.
      double r = std::max(0.5, s.width / 2);
      return segment_distance2(x, y, v[0], v[1], v[2], v[3]) <= r * r;
    }
    case ShapeKind::Polygon: {
      bool in = false;
      size_t n = v.size() / 2;
      // Even-odd rule: each edge crossed to the right of the point flips `in`, so doubly covered
      // areas become holes. Level edges fail the first test, which keeps yj - yi from being 0 in
      // the division.
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        double xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
      }
      return in;
    }
  }
  return false;
}

// The shape's own bounding box, before placement.
void local_bounds(const Shape& s, double& x0, double& y0, double& x1, double& y1) {
  const auto& v = s.v;
  x0 = y0 = 0;
  x1 = y1 = 0;
  if (v.size() < 2) return;
  switch (s.kind) {
    case ShapeKind::Rect:
      x0 = v[0], y0 = v[1], x1 = v[0] + v[2], y1 = v[1] + v[3];
      return;
    case ShapeKind::Ellipse:
      x0 = v[0] - v[2], y0 = v[1] - v[3], x1 = v[0] + v[2], y1 = v[1] + v[3];
      return;
    case ShapeKind::Line:
    case ShapeKind::Polygon: {
      x0 = x1 = v[0];
      y0 = y1 = v[1];
      for (size_t i = 0; i + 1 < v.size(); i += 2) {
        x0 = std::min(x0, v[i]), x1 = std::max(x1, v[i]);
        y0 = std::min(y0, v[i + 1]), y1 = std::max(y1, v[i + 1]);
      }
      // Must match the radius used in inside(), or the sides and round ends of a line would be cut
      // off.
      double r = s.kind == ShapeKind::Line ? std::max(0.5, s.width / 2) : 0;
      x0 -= r, y0 -= r, x1 += r, y1 += r;
      return;
    }
  }
}

// Paints into one pixel strip shared by all frames. It holds references to the recipe and the
// pixels, so both must outlive it.
class Painter {
 public:
  Painter(const SpriteRecipe& r, std::vector<uint32_t>& px, std::vector<std::string>* problems)
      : r_(r), px_(px), problems_(problems) {}

  // Takes a "#" literal or a palette name. False means there is nothing to paint with; an empty
  // name is not reported, and an unknown one is reported once per Painter, however many shapes or
  // frames use it.
  bool color(const std::string& name, uint32_t& out) {
    if (name.empty()) return false;
    if (name[0] == '#') {
      if (parse_hex_color(name, out)) return true;
    } else if (auto it = r_.palette.find(name); it != r_.palette.end()) {
      out = it->second;
      return true;
    }
    if (problems_ && reported_.insert(name).second)
      problems_->push_back(r_.source + ": sprite " + quote_text(r_.name) + ": unknown colour " + quote_text(name, '\''));
    return false;
  }

  void draw(const Shape& s, const Affine& place, int frame) {
    uint32_t c1 = 0, c2 = 0;
    if (!color(s.color, c1)) return;
    // Only a rect looks up its second colour. If that lookup fails, the rect is filled flat with
    // the first.
    bool gradient = s.kind == ShapeKind::Rect && !s.color2.empty() && color(s.color2, c2);
    for (int iy = 0; iy < std::max(1, s.count_y); ++iy)
      for (int ix = 0; ix < std::max(1, s.count_x); ++ix) {
        // The repeat step is applied before the placement, so a turned or scaled shape carries its
        // whole grid of copies with it.
        Affine m = translate(ix * s.step_x, iy * s.step_y).then(place);
        Affine inv;
        if (!m.invert(inv)) continue;
        double lx0, ly0, lx1, ly1;
        local_bounds(s, lx0, ly0, lx1, ly1);
        double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
        for (double cx : {lx0, lx1})
          for (double cy : {ly0, ly1}) {
            double ox, oy;
            m.apply(cx, cy, ox, oy);
            bx0 = std::min(bx0, ox), by0 = std::min(by0, oy), bx1 = std::max(bx1, ox), by1 = std::max(by1, oy);
          }
        // The box around the four mapped corners gets a pixel of margin and is then clamped to the
        // frame, which keeps a shape from spilling into the neighbouring frame of the strip.
        int x0 = std::max(0, static_cast<int>(std::floor(bx0)) - 1);
        int y0 = std::max(0, static_cast<int>(std::floor(by0)) - 1);
        int x1 = std::min(r_.width - 1, static_cast<int>(std::ceil(bx1)) + 1);
        int y1 = std::min(r_.height - 1, static_cast<int>(std::ceil(by1)) + 1);
        for (int y = y0; y <= y1; ++y)
          for (int x = x0; x <= x1; ++x) {
            double lx, ly;
            inv.apply(x + 0.5, y + 0.5, lx, ly);
            if (!inside(s, lx, ly)) continue;
            uint32_t c = c1;
            if (gradient && s.v[3] > 0) c = lerp_color(c1, c2, std::clamp((ly - s.v[1]) / s.v[3], 0.0, 1.0));
            // Frames lie side by side, so a row is width * frames long. With width 16 and 3
            // frames, pixel (2, 1) of frame 1 is at 48 + 16 + 2 = 66.
            uint32_t& dst = px_[static_cast<size_t>(y) * r_.width * r_.frames() + frame * r_.width + x];
            dst = blend_over(dst, c);
          }
      }
  }

  void outline(int frame) {
    uint32_t c = 0;
    if (r_.outline.empty() || !color(r_.outline, c)) return;
    int stride = r_.width * r_.frames();
    auto at = [&](int x, int y) -> uint32_t {
      if (x < 0 || y < 0 || x >= r_.width || y >= r_.height) return 0;
      return px_[static_cast<size_t>(y) * stride + frame * r_.width + x];
    };
    // Edge pixels are collected first and written afterwards; writing at once would let new
    // outline pixels count as neighbours and spread the outline. Only fully transparent pixels
    // beside one with alpha above 127 qualify, diagonals not counting.
    std::vector<size_t> edge;
    for (int y = 0; y < r_.height; ++y)
      for (int x = 0; x < r_.width; ++x)
        if ((at(x, y) & 255) == 0 &&
            ((at(x - 1, y) & 255) > 127 || (at(x + 1, y) & 255) > 127 || (at(x, y - 1) & 255) > 127 ||
             (at(x, y + 1) & 255) > 127))
          edge.push_back(static_cast<size_t>(y) * stride + frame * r_.width + x);
    for (size_t i : edge) px_[i] = c;
  }

 private:
  const SpriteRecipe& r_;
  std::vector<uint32_t>& px_;
  std::vector<std::string>* problems_;
  std::set<std::string> reported_;
};

}  // namespace

// Six digits get full alpha, so "#102030" gives 0x102030ff; eight are taken as they stand. On
// failure `rgba` is left unchanged.
bool parse_hex_color(const std::string& text, uint32_t& rgba) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  uint32_t v = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    char ch = text[i];
    int d = (ch >= '0' && ch <= '9') ? ch - '0' : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10 : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
    if (d < 0) return false;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  rgba = text.size() == 7 ? (v << 8) | 255 : v;
  return true;
}

// Draws each frame in list order, so later shapes cover earlier ones. A pose's extra shapes come
// after the shared ones and ignore its parts and hide lists, and the outline goes last to surround
// them all.
std::vector<uint32_t> render_recipe(const SpriteRecipe& recipe, std::vector<std::string>* problems) {
  int frames = recipe.frames();
  std::vector<uint32_t> px(static_cast<size_t>(recipe.width) * frames * recipe.height, 0);
  Painter painter(recipe, px, problems);
  for (int f = 0; f < frames; ++f) {
    const FramePose* pose = recipe.poses.empty() ? nullptr : &recipe.poses[static_cast<size_t>(f)];
    Affine whole = (pose ? to_affine(pose->whole) : Affine{}).then(to_affine(recipe.place));
    auto hidden = [&](const std::string& tag) {
      return pose && !tag.empty() && std::find(pose->hide.begin(), pose->hide.end(), tag) != pose->hide.end();
    };
    for (const Shape& s : recipe.shapes) {
      if (hidden(s.tag)) continue;
      Affine m = whole;
      // The part's own placement comes before the frame's, so a moved part still follows the whole
      // figure.
      if (pose && !s.tag.empty())
        if (auto it = pose->parts.find(s.tag); it != pose->parts.end()) m = to_affine(it->second).then(whole);
      painter.draw(s, m, f);
    }
    if (pose)
      for (const Shape& s : pose->extra) painter.draw(s, whole, f);
    painter.outline(f);
  }
  return px;
}

// Flips each frame in place and keeps the frame order; reversing whole rows would also play the
// frames backwards. `width` is that of one frame: at width 4, column 0 takes column 3.
std::vector<uint32_t> mirror_strip(const std::vector<uint32_t>& rgba, int width, int height, int frames) {
  std::vector<uint32_t> out(rgba.size());
  size_t stride = static_cast<size_t>(width) * frames;
  for (int y = 0; y < height; ++y)
    for (int f = 0; f < frames; ++f)
      for (int x = 0; x < width; ++x)
        out[y * stride + f * width + x] = rgba[y * stride + f * width + (width - 1 - x)];
  return out;
}

}  // namespace veldra
