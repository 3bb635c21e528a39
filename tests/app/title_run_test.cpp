// End to end from power-on: the reset, the maker's splash, the opening, the
// title and its menu, where A held from the press takes the one-player start
// into the file select; and Escape on the title closing the windowed game by
// itself with the settings file left as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

struct Moment {
  const char* what;
  int frames;
  const char* scene;
  const char* present;  // a type the scene holds then
  int towarhammerone;
};

constexpr Moment kFromPowerOn[] = {
    {"the splash", 3, "SPLASH", "BLOODLOGO", 0},
    {"the opening after 200 frames", 201, "OPENING", "INTROMOVE", 0},
    {"the title after 600 more", 801, "INTRO", "MAININITIALIZE", 0},
    {"A pressed: the logo", 810, "INTRO", "MAINSTART", 0},
    {"no menu yet a frame before", 909, "INTRO", "WAITFORSCENE", 0},
    {"the menu, A still held: the file select", 910, "LOADE", "THEFILESEL", 1},
};

TEST(TitleRun, FromPowerOnThroughTheTitleIntoTheFileSelect) {
  const std::string input = std::string(VELDRA_FIXTURES) + "/inputs/presents_to_loade.txt";
  for (const Moment& m : kFromPowerOn) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = test::run_headless_with("--input " + input, "power_on", m.frames);
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.scene);
    EXPECT_GE(test::count_of(state, m.present), 1) << m.present;
    EXPECT_EQ(state["globals"]["towarhammerone"], m.towarhammerone);
    EXPECT_EQ(state["globals"]["twoplayer"], 0);
  }
}

TEST(TitleRun, EscapeAfterThePressEndsTheRunThere) {
  namespace fs = std::filesystem;
  const fs::path script = fs::temp_directory_path() / ("veldra_title_escape_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(script) << "3 a=1\n4 a=0\n20 key:escape=1\n";
  const nlohmann::json state = test::run_headless_with("--scene INTRO --input " + script.string(), "escape", 100);
  fs::remove(script);
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["frame"], 20) << "the game ended in the frame Escape was held";
  EXPECT_EQ(state["scene"], "INTRO");
}

TEST(TitleRun, EscapeClosesTheWindowedGameAndKeepsItsSettings) {
#ifndef VELDRA_GAME_BIN
  GTEST_SKIP() << "the game with its window is not built";
#else
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("veldra_title_window_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const std::string settings = "{\"scale\": 2, \"music_volume\": 40}\n";
  std::ofstream(dir / "data" / "settings.json") << settings;
  std::ofstream(dir / "input.txt") << "3 a=1\n4 a=0\n20 key:escape=1\n";
  // No frame count: only the game's own end stops the window (the timeout
  // stands guard should it not).
  const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30 '") + VELDRA_GAME_BIN +
                          "' --scene INTRO --input '" + (dir / "input.txt").string() + "' --data-dir '" +
                          (dir / "data").string() + "' > '" + (dir / "log.txt").string() + "' 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(dir / "data" / "settings.json");
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(kept.str(), settings);
  fs::remove_all(dir);
#endif
}

}  // namespace
}  // namespace veldra
