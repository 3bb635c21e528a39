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

}  // namespace
}  // namespace veldra
