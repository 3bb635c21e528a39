// The real game paused in the first stage: X pressed on the menu ends the
// program at once and cleanly, the player's settings file kept as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "frontend/objects.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "support/held_input.hpp"
#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pause at frame 10; X held from the pause on is let go, then pressed.
constexpr const char* kPauseThenQuit = "10 pause=1 x=1\n12 pause=0 x=0\n16 x=1\n";
constexpr int kEndsAt = 16;

void run_and_quit(const char* binary, const std::string& environment, const std::string& mode) {
  const fs::path dir = fs::temp_directory_path() / ("veldra_pause_" + mode + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const std::string settings = R"({"music_volume": 40, "effects_volume": 70})";
  std::ofstream(dir / "data" / "settings.json") << settings;
  std::ofstream(dir / "input.txt") << kPauseThenQuit;
  const std::string cmd = environment + "'" + binary + "' " + mode + " --scene WARHAMMERONE --frames 300 --input '" +
                          (dir / "input.txt").string() + "' --dump-state '" + (dir / "state.json").string() +
                          "' --data-dir '" + (dir / "data").string() + "' > '" + (dir / "log.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd << "\n" << read_text(dir / "log.txt");
  std::ifstream in(dir / "state.json");
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(state.is_object());
  EXPECT_EQ(state["frame"], kEndsAt) << "the game ends with the frame X is pressed in";
  EXPECT_EQ(state["scene"], "WARHAMMERONE");
  if (mode.empty()) {
    const nlohmann::json kept = nlohmann::json::parse(read_text(dir / "data" / "settings.json"), nullptr, false);
    ASSERT_TRUE(kept.is_object()) << "the settings file is whole";
    EXPECT_EQ(kept["music_volume"], 40);
    EXPECT_EQ(kept["effects_volume"], 70);
  }
  fs::remove_all(dir);
}

TEST(FrontendPauseRun, XOnThePauseMenuEndsTheGameCleanly) {
  run_and_quit(VELDRA_HEADLESS_BIN, "", "--headless");
}

TEST(FrontendPauseRun, XOnThePauseMenuEndsTheWindowedGameWithItsSettingsKept) {
#ifndef VELDRA_GAME_BIN
  GTEST_SKIP() << "the game with its window is not built";
#else
  run_and_quit(VELDRA_GAME_BIN, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ", "");
#endif
}

// In the shipped first stage: while paused the warrior stands, the display
// is not drawn and the stage goes on from where it stood on resuming.
TEST(FrontendPauseRun, TheFirstStageStandsStillUnderTheMenu) {
  World w(test::shipped_assets());
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("WARHAMMERONE"));
  const test::Hold right = [](Input& i) { i.pad[0].right = true; };
  for (int i = 0; i < 10; ++i) test::step_holding(w);
  Instance* warrior = w.first(obj::PLAYERDUMMY);
  ASSERT_NE(warrior, nullptr);
  test::step_holding(w, [](Input& i) { i.pad[0].stick_click = true; });
  const double x = warrior->x, y = warrior->y;
  for (int i = 0; i < 30; ++i) test::step_holding(w, right);
  EXPECT_EQ(warrior->x, x);
  EXPECT_EQ(warrior->y, y);
  EXPECT_FALSE(w.exists(obj::HUDVIEWER));
  test::step_holding(w, [](Input& i) { i.pad[0].button[1] = true; });
  for (int i = 0; i < 10; ++i) test::step_holding(w, right);
  EXPECT_FALSE(w.exists(obj::GAMEMENU));
  EXPECT_TRUE(w.exists(obj::HUDVIEWER));
  EXPECT_GT(warrior->x, x) << "walking on from where it stood";
}

}  // namespace
}  // namespace veldra
