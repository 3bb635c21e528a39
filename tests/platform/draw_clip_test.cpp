#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/draw_clip.hpp"

namespace veldra {
namespace {

struct Case {
  const char* name;
  float x, y, w, h;  // the drawn box on screen
  double degrees;    // clockwise about the box's centre
  int corners;       // of the visible part; 0 = none shows
};

// Every corner of the cut lies in the screen and shows the texel the uncut
// image shows there: the texture is the box's own 16 x 8 texels, stretched.
TEST(DrawClip, CutsAQuadToTheScreenKeepingItsTexels) {
  const ClipRect screen{0, 0, 640, 480};
  const Case cases[] = {
      {"inside", 10, 20, 100, 50, 0, 4},
      {"outside", 700, 20, 100, 50, 0, 0},
      {"touching only", 640, 0, 50, 50, 0, 0},
      {"a million wide", -500000, 100, 1000000, 40, 0, 4},
      {"a million both ways", -500000, -500000, 1000000, 1000000, 0, 4},
      {"over one corner", 600, 440, 100, 100, 0, 4},
      {"turned, its tip over an edge", 550, 200, 100, 100, 45, 5},
      {"turned, mostly off screen", 600, 200, 100, 100, 45, 3},
      {"turned and huge", -100000, -100000, 200640, 200480, 30, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float cx = c.x + c.w / 2, cy = c.y + c.h / 2;
    const ClipPolygon p = clip_quad(turned_quad(c.x, c.y, c.w, c.h, 0, 0, 16, 8, c.degrees, cx, cy), screen);
    EXPECT_EQ(p.n, c.corners);
    const double a = -c.degrees * std::numbers::pi / 180;
    for (int i = 0; i < p.n; ++i) {
      const ClipPoint& q = p.at[static_cast<size_t>(i)];
      EXPECT_TRUE(q.x >= -0.01f && q.x <= 640.01f && q.y >= -0.01f && q.y <= 480.01f) << q.x << "," << q.y;
      // Turn the corner back into the box to see which texel it should show.
      const double dx = q.x - cx, dy = q.y - cy;
      const double lx = cx + dx * std::cos(a) - dy * std::sin(a), ly = cy + dx * std::sin(a) + dy * std::cos(a);
      const double tol = 1e-3 + 16.0 * std::max(std::abs(c.x), std::abs(c.y)) / c.w * 1e-6;
      EXPECT_NEAR(q.u, (lx - c.x) / c.w * 16, tol);
      EXPECT_NEAR(q.v, (ly - c.y) / c.h * 8, tol);
    }
  }
}

TEST(DrawClip, ABoxCoveringTheScreenIsCutToTheScreen) {
  const ClipRect screen{0, 0, 640, 480};
  const ClipPolygon p = clip_quad(turned_quad(-1e6f, -1e6f, 2e6f, 2e6f, 0, 0, 2, 2, 0, 0, 0), screen);
  ASSERT_EQ(p.n, 4);
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (int i = 0; i < p.n; ++i) {
    x0 = std::min(x0, p.at[static_cast<size_t>(i)].x), x1 = std::max(x1, p.at[static_cast<size_t>(i)].x);
    y0 = std::min(y0, p.at[static_cast<size_t>(i)].y), y1 = std::max(y1, p.at[static_cast<size_t>(i)].y);
  }
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(x1, 640);
  EXPECT_EQ(y0, 0);
  EXPECT_EQ(y1, 480);
}

// An unturned stretched copy is cut into plain copies that, between them,
// cover each visible pixel of the uncut copy once and nothing else, each in
// whole pixels inside the screen, and show there the texel the uncut copy
// shows: the one under the pixel's centre (a neighbour of it, at most, where
// texels are not a whole number of pixels). The screen here is 64 x 48.
TEST(DrawClip, CutsAStretchedCopyIntoPlainCopiesOfTheVisibleTexels) {
  const ClipRect screen{0, 0, 64, 48};
  struct Cut {
    const char* name;
    TexelCopy copy;
    int pieces;
  };
  const Cut cases[] = {
      {"inside", {0, 0, 4, 2, 10, 20, 20, 10}, 1},
      {"outside", {0, 0, 4, 2, 70, 20, 20, 10}, 0},
      {"touching only", {0, 0, 4, 2, 64, 0, 20, 10}, 0},
      {"whole texels over the left edge", {0, 0, 4, 2, -10, 20, 20, 10}, 1},
      {"a part texel over the left edge", {0, 0, 4, 2, -7, 20, 20, 10}, 2},
      {"a part texel over each edge", {0, 0, 10, 1, -3, 0, 70, 48}, 3},
      {"over one corner", {0, 0, 4, 4, 50, 40, 20, 20}, 4},
      {"from a sheet's third frame", {32, 0, 16, 16, -8.5f, -8.5f, 80, 80}, 9},
      {"one texel over the screen", {5, 5, 1, 1, -100, -100, 300, 300}, 1},
      {"a million wide", {0, 0, 64, 16, -500000 + 18, 10, 1000000, 16}, 2},
      {"twenty thousand both ways", {0, 0, 32, 32, -9984, -9992, 20000, 20000}, 4},
      {"a fractional start", {0, 0, 3, 3, 40.7f, 30.2f, 30, 30}, 4},
      {"texels of a pixel and a half", {0, 0, 32, 32, -13, -7, 48, 48}, 1},
      {"texels of seven and a half pixels", {0, 0, 32, 32, -100, 20, 240, 240}, 6},
      {"texels of six and two thirds pixels", {0, 0, 6, 3, -3, 30, 40, 20}, 4},
      {"shrunk", {0, 0, 32, 32, -5, 10, 20, 8}, 1},
  };
  for (const Cut& c : cases) {
    SCOPED_TRACE(c.name);
    const TexelCopies cut = cut_copy(c.copy, screen);
    EXPECT_EQ(cut.n, c.pieces);
    // The uncut copy covers its start and width cut to whole pixels.
    const TexelCopy& u = c.copy;
    const double left = std::trunc(u.x), right = left + std::trunc(u.w);
    const double top = std::trunc(u.y), bottom = top + std::trunc(u.h);
    for (int i = 0; i < cut.n; ++i) {
      const TexelCopy& p = cut.at[static_cast<size_t>(i)];
      EXPECT_TRUE(p.x == std::floor(p.x) && p.y == std::floor(p.y) && p.w == std::floor(p.w) && p.h == std::floor(p.h));
      EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.w <= 64 && p.y + p.h <= 48 && p.w > 0 && p.h > 0);
    }
    for (int py = 0; py < 48; ++py)
      for (int px = 0; px < 64; ++px) {
        const bool shown = px >= left && px < right && py >= top && py < bottom;
        int covering = 0;
        for (int i = 0; i < cut.n; ++i) {
          const TexelCopy& p = cut.at[static_cast<size_t>(i)];
          if (px < p.x || px >= p.x + p.w || py < p.y || py >= p.y + p.h) continue;
          ++covering;
          const auto texel = [](double pixel, double at, double len, int first, int count) {
            return first + static_cast<int>(std::floor((pixel + 0.5 - at) * count / len));
          };
          const auto same = [](int shown, int uncut, double len, int count) {
            return std::fmod(len, count) == 0 ? shown == uncut : std::abs(shown - uncut) <= 1;
          };
          ASSERT_PRED4(same, texel(px, p.x, p.w, p.sx, p.sw), texel(px, left, right - left, u.sx, u.sw),
                       right - left, u.sw)
              << px << "," << py;
          ASSERT_PRED4(same, texel(py, p.y, p.h, p.sy, p.sh), texel(py, top, bottom - top, u.sy, u.sh),
                       bottom - top, u.sh)
              << px << "," << py;
        }
        ASSERT_EQ(covering, shown ? 1 : 0) << px << "," << py;
      }
  }
}

}  // namespace
}  // namespace veldra
