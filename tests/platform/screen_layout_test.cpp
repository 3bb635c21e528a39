// Where the screen sits in the window, where the data folder is, and that
// every particle kind draws a short animation near its burst.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/options.hpp"
#include "platform/data_folder.hpp"
#include "platform/letterbox.hpp"
#include "platform/particle_shapes.hpp"

namespace veldra {
namespace {

// Checks three parts of the platform layer through plain function calls: the window fit, the
// choice of data folder and the shapes of a particle burst. The window and particle tests work
// only on values they build themselves. The data folder test changes the process environment, so
// it saves both variables first and puts them back at its end.
TEST(PlatformLetterbox, WholeScalesCentredWithBars) {
  struct Row {
    int w, h;
    Letterbox want;
  };
  // For 1920x1080 the scale is 2, so the picture is 1280x960 and the bars share the rest: (1920 -
  // 1280) / 2 = 320 at the side and (1080 - 960) / 2 = 60 above.
  const Row rows[] = {
      {640, 480, {0, 0, 640, 480, 1}},
      {1280, 960, {0, 0, 1280, 960, 2}},
      {1920, 1080, {320, 60, 1280, 960, 2}},  // 2.25 rounds down to 2
      {2000, 480, {680, 0, 640, 480, 1}},
      {320, 240, {0, 0, 320, 240, 0.5}},  // smaller than the screen: a plain fit
  };
  for (const Row& r : rows) {
    Letterbox b = fit_letterbox(r.w, r.h);
    EXPECT_EQ(b.x, r.want.x) << r.w << "x" << r.h;
    EXPECT_EQ(b.y, r.want.y) << r.w << "x" << r.h;
    EXPECT_EQ(b.w, r.want.w) << r.w << "x" << r.h;
    EXPECT_EQ(b.h, r.want.h) << r.w << "x" << r.h;
    EXPECT_DOUBLE_EQ(b.scale, r.want.scale) << r.w << "x" << r.h;
  }
  Letterbox b = fit_letterbox(1920, 1080);
  // The mapping takes off the bar, then divides by the scale: window x 520 gives (520 - 320) / 2 =
  // 100.
  EXPECT_DOUBLE_EQ(b.to_screen_x(320 + 2 * 100), 100);
  EXPECT_DOUBLE_EQ(b.to_screen_y(60 + 2 * 479), 479);
}

TEST(PlatformDataFolder, FlagThenEnvironmentThenHome) {
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  const char* old_home = std::getenv("HOME");
  // Copied before the first setenv, which may invalidate the text getenv returned. After this the
  // two pointers serve only to tell an unset variable from an empty one.
  const std::string keep_xdg = old_xdg ? old_xdg : "", keep_home = old_home ? old_home : "";
  Options o;
  ::setenv("XDG_DATA_HOME", "/xdg", 1);
  ::setenv("HOME", "/home/p", 1);
  EXPECT_EQ(data_folder(o), "/xdg/veldra");
  ::setenv("XDG_DATA_HOME", "relative/dir", 1);  // never the working folder
  EXPECT_EQ(data_folder(o), "/home/p/.local/share/veldra");
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  EXPECT_EQ(data_folder(o), "");
  o.data_dir = "/tmp/mine";
  EXPECT_EQ(data_folder(o), "/tmp/mine");
  old_xdg ? ::setenv("XDG_DATA_HOME", keep_xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  old_home ? ::setenv("HOME", keep_home.c_str(), 1) : ::unsetenv("HOME");
}

TEST(PlatformParticles, EveryKindDrawsNearItsBurstAndFadesOut) {
  const BurstKind kinds[] = {BurstKind::Explosion, BurstKind::Ring,  BurstKind::Ellipse, BurstKind::Firework,
                             BurstKind::Smoke,     BurstKind::RisingSmoke, BurstKind::Star, BurstKind::Spark,
                             BurstKind::Flare,     BurstKind::Cloud, BurstKind::Rain,    BurstKind::Snow};
  for (BurstKind k : kinds)
    for (BurstSize size : {BurstSize::Small, BurstSize::Large}) {
      ParticleBurst b{k, size, 0x00FF00, 300, 200, true, 0, 12345};
      std::vector<ParticleShape> first, again, last;
      burst_shapes(b, first);
      burst_shapes(b, again);
      ASSERT_FALSE(first.empty()) << static_cast<int>(k);
      // The size checks come first because the next line indexes both lists.
      ASSERT_EQ(first.size(), again.size());  // the same burst looks the same each time
      EXPECT_EQ(first[0].x, again[0].x);
      // The last age before the lifetime is reached; nothing else in the burst changes.
      b.age = kBurstLifetime - 1;
      burst_shapes(b, last);
      for (const ParticleShape& s : last) {
        // The distance is taken from the burst's own 300, 200. A shape at 540, 520 is exactly 400
        // away and would fail.
        EXPECT_LT(std::hypot(s.x - 300, s.y - 200), 400) << static_cast<int>(k);
        EXPECT_LT(s.alpha, 0.2) << static_cast<int>(k);
      }
    }
}

}  // namespace
}  // namespace veldra
