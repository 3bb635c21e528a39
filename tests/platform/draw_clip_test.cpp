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

}  // namespace
}  // namespace veldra
