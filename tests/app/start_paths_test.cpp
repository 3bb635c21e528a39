// How a run starts: the music of the start scene is heard whichever way the
// game is started (the windowed loop with a stand-in backend), and --set
// lands before the start scene's scene-start handlers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/run.hpp"

namespace veldra {
namespace {

namespace fs = std::filesystem;

// Every sound request the window would play, in order.
std::vector<std::string>* g_played = nullptr;

// poll always answers true, so this backend never ends a run itself; the run needs a frame count
// such as --frames 1. g_played must point to a live vector before the first sound request arrives,
// because play_sounds writes through it unchecked.
class ListeningBackend : public Backend {
 public:
  bool poll(Input&) override { return true; }
  void play_sounds(const SoundLog& sound) override {
    // Each request becomes one string with its operation in front: a Loop of warhammer is stored
    // as "loop:warhammer", the form the test searches for. An operation other than Loop or Play is
    // stored as "stop:".
    for (const SoundRequest& r : sound.this_frame())
      g_played->push_back((r.op == SoundOp::Loop ? "loop:" : r.op == SoundOp::Play ? "play:" : "stop:") + r.name);
  }
  void present(World&) override {}
  bool screenshot(World&, const std::string&, std::string&) override { return true; }
  // The clock moves only when it is asked, from 1/30 on the first call to 2/30 on the second, so
  // no real time has to pass.
  double seconds() override { return now_ += 1.0 / 30; }  // one step a poll

 private:
  double now_ = 0;
};

std::unique_ptr<Backend> make_listening_backend(Game&, const Options&, std::string&) {
  return std::make_unique<ListeningBackend>();
}

int run_game(std::vector<std::string> args) {
  // The program name must go in before the pointers are taken: inserting into the vector moves its
  // strings and would leave earlier pointers dangling.
  args.insert(args.begin(), "veldra");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return run_main(static_cast<int>(argv.size()), argv.data(), make_listening_backend);
}

// The process id keeps test processes running side by side apart. The destructor clears the folder
// even when a failed ASSERT leaves the test early.
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("veldra_start_paths_" + std::to_string(::getpid()));
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
};

struct StartCase {
  const char* what;
  std::vector<std::string> args;
};

TEST(AppStartPaths, EveryStartPathPlaysTheStartScenesMusicInTheWindow) {
  TempDir dir;
  const std::string data = (dir.path / "data").string(), save = (dir.path / "stage.sav").string();
  // This headless run writes the save at frame 3, which the --load case below then starts from.
  ASSERT_EQ(run_game({"--headless", "--scene", "WARHAMMERONE", "--frames", "3", "--save-at", "3:" + save,
                      "--data-dir", data}),
            0);
  const StartCase cases[] = {
      {"--scene", {"--scene", "WARHAMMERONE"}},
      {"--load", {"--load", save}},
  };
  for (const StartCase& c : cases) {
    std::vector<std::string> played;
    // Each case listens into its own empty vector, so music heard in one case cannot satisfy the
    // next.
    g_played = &played;
    std::vector<std::string> args = c.args;
    for (const char* a : {"--frames", "1", "--data-dir"}) args.push_back(a);
    args.push_back(data);
    ASSERT_EQ(run_game(args), 0) << c.what;
    EXPECT_NE(std::find(played.begin(), played.end(), "loop:warhammer"), played.end()) << c.what;
    EXPECT_NE(std::find(played.begin(), played.end(), "loop:CROWSACREEP"), played.end()) << c.what;
  }
  // The vector it pointed to went away with the last pass of the loop.
  g_played = nullptr;
}

struct SetCase {
  const char* what;
  std::vector<std::string> sets;
  const char* warrior;
  double lives;
};

// The sets come after the scene's creations (the body's sets health to 100)
// and before its scene start (where the body becomes the warrior of `pone`).
TEST(AppStartPaths, SetLandsBeforeTheStartScenesSceneStart) {
  TempDir dir;
  // Both limits of the order show here. Were pone set after the scene start, the warrior would
  // already be MERCILESS; were health set before the creations, it would be back at 100 and the
  // lives would stay 5 instead of dropping to 4.
  const SetCase cases[] = {
      {"pone picks the warrior of the first scene", {"pone=1"}, "MERCILESSALT", 5},
      {"health set to 0 still kills in the first step", {"healthpone=0"}, "MERCILESS", 4},
  };
  for (const SetCase& c : cases) {
    const fs::path dump = dir.path / "state.json";
    std::vector<std::string> args = {"--headless", "--scene-file", std::string(VELDRA_FIXTURES) + "/saves/SAVETEST.tmj",
                                      "--frames", "1", "--dump-state", dump.string(),
                                      "--data-dir", (dir.path / "data").string()};
    for (const std::string& s : c.sets) args.insert(args.end(), {"--set", s});
    ASSERT_EQ(run_game(args), 0) << c.what;
    std::ifstream in(dump);
    // With exceptions off, a missing or broken dump gives a discarded value, which fails the
    // is_object check below instead of throwing.
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(state.is_object()) << c.what;
    bool found = false;
    for (const auto& i : state["instances"]) found |= i["type"] == c.warrior;
    EXPECT_TRUE(found) << c.what;
    EXPECT_EQ(state["globals"]["ponelives"], c.lives) << c.what;
  }
  EXPECT_EQ(run_game({"--headless", "--scene", "WARHAMMERONE", "--set", "nosuchglobal=1", "--data-dir",
                      (dir.path / "data").string()}),
            2)
      << "an unknown global is refused before the game starts";
}

}  // namespace
}  // namespace veldra
