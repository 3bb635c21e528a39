// The real game with its window, on a display that is not there: a few
// frames of a small scene, a screenshot, and a check that it shows something.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace veldra {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

TEST(PlatformGameWindow, ScreenshotOfASmallSceneShowsIt) {
#ifndef VELDRA_GAME_BIN
  GTEST_SKIP() << "the game with its window is not built";
#else
  const fs::path dir = fs::temp_directory_path() / ("veldra_window_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path png = dir / "shot.png", bmp = dir / "shot.bmp";
  const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + VELDRA_GAME_BIN +
                          "' --scene-file '" + VELDRA_FIXTURES + "/platform/screen_check.tmj' --frames 6" +
                          " --screenshot 5:'" + png.string() + "' --screenshot 5:'" + bmp.string() +
                          "' --data-dir '" + (dir / "data").string() + "' > '" + (dir / "log.txt").string() +
                          "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

  // A real PNG of the whole screen.
  const auto p = read_file(png);
  ASSERT_GE(p.size(), 33u);
  EXPECT_EQ(std::string(p.begin() + 1, p.begin() + 4), "PNG");
  EXPECT_EQ(std::string(p.begin() + 12, p.begin() + 16), "IHDR");
  EXPECT_EQ(be32(p, 16), 640u);
  EXPECT_EQ(be32(p, 20), 480u);

  // The same frame, uncompressed: several colours, not a blank screen.
  const auto b = read_file(bmp);
  ASSERT_GE(b.size(), 54u);
  ASSERT_EQ(b[0], 'B');
  const uint32_t offset = le32(b, 10), width = le32(b, 18), bpp = b[28] | (b[29] << 8);
  ASSERT_EQ(width, 640u);
  ASSERT_EQ(bpp, 32u);
  ASSERT_GE(b.size(), offset + 640u * 480u * 4u);
  std::set<uint32_t> colours;
  for (size_t i = offset; i + 4 <= offset + 640u * 480u * 4u; i += 4) colours.insert(le32(b, i) & 0xFFFFFF);
  EXPECT_GE(colours.size(), 3u);

  // The settings file lands in the data folder, nowhere else.
  EXPECT_TRUE(fs::exists(dir / "data" / "settings.json"));
  // The scene's tile has no art: the player is told its name once.
  const auto log = read_file(dir / "log.txt");
  const std::string text(log.begin(), log.end());
  const std::string told = "sprite \"screencheckTile\" has no art";
  const size_t at = text.find(told);
  EXPECT_NE(at, std::string::npos) << text;
  EXPECT_EQ(text.find(told, at + 1), std::string::npos) << text;
  fs::remove_all(dir);
#endif
}

// The sanitizer build on a real (virtual) display: what D-Bus and the video
// driver keep to the end is not reported, so a clean run ends clean.
TEST(PlatformGameWindow, ASanitizerRunOnADisplayReportsNoLeak) {
#if !defined(VELDRA_GAME_BIN) || !defined(VELDRA_SANITIZE)
  GTEST_SKIP() << "only the sanitizer build of the windowed game";
#else
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path dir = fs::temp_directory_path() / ("veldra_window_leaks_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string cmd = std::string("SDL_AUDIODRIVER=dummy timeout -s KILL 120 xvfb-run -a -s '-screen 0 1024x768x24' ") +
                          "env -u SDL_VIDEODRIVER '" + VELDRA_GAME_BIN + "' --scene-file '" + VELDRA_FIXTURES +
                          "/platform/screen_check.tmj' --frames 10 --data-dir '" + (dir / "data").string() + "' > '" +
                          (dir / "log.txt").string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  const auto log = read_file(dir / "log.txt");
  const std::string text(log.begin(), log.end());
  EXPECT_EQ(status, 0) << text;
  EXPECT_EQ(text.find("LeakSanitizer"), std::string::npos) << text;
  fs::remove_all(dir);
#endif
}

TEST(PlatformGameWindow, WithoutAFrameCountTheRunEndsAtTheLastScreenshot) {
#ifndef VELDRA_GAME_BIN
  GTEST_SKIP() << "the game with its window is not built";
#else
  const fs::path dir = fs::temp_directory_path() / ("veldra_window_end_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path early = dir / "early.png", last = dir / "last.png";
  // `timeout` turns a run that never ends into a failure instead of a hung suite.
  const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 '") + VELDRA_GAME_BIN +
                          "' --scene-file '" + VELDRA_FIXTURES + "/platform/screen_check.tmj' --screenshot 8:'" +
                          last.string() + "' --screenshot 2:'" + early.string() + "' --data-dir '" +
                          (dir / "data").string() + "' > '" + (dir / "log.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_TRUE(fs::exists(early));
  EXPECT_TRUE(fs::exists(last));
  fs::remove_all(dir);
#endif
}

}  // namespace
}  // namespace veldra
