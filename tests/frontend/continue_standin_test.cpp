// The continue screen's stand-in: it asks "CONTINUE?", and once every button
// held from play is let go, any button goes on to PRESENTS.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "frontend/continue_standin.hpp"
#include "frontend/objects.hpp"
#include "support/held_input.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

namespace fs = std::filesystem;

struct ContinueWorld : test::TestWorld {
  ContinueWorld() {
    install_continue_standin(assets);
    SceneDef presents;
    presents.name = "PRESENTS";
    assets.scenes.add(presents);
    SceneDef scene;
    scene.name = "CONTINUE";
    scene.instances = {test::placed("CONTINUESTANDIN", 0, 0)};
    start(scene);
  }
  void step(const test::Hold& hold = {}) { test::step_holding(w(), hold); }
};

using test::ButtonCase;

// One row for each kind of input that counts as a button, each in a world of its own. The sequence
// is held, let go, pressed: the first two frames must do nothing, as the button is down from the
// very first one.
TEST(FrontendContinueStandIn, AnyButtonGoesOnToPresentsOnceTheHeldOnesAreLetGo) {
  const ButtonCase cases[] = {
      {"jump", [](Input& i) { i.pad[0].button[1] = true; }},
      {"slash", [](Input& i) { i.pad[0].button[3] = true; }},
      {"pause", [](Input& i) { i.pad[0].stick_click = true; }},
      {"joystick button", [](Input& i) { i.joy.exists = true, i.joy.button[5] = true; }},
      {"a key", [](Input& i) { i.keys.held[static_cast<size_t>(Key::Space)] = true; }},
  };
  for (const ButtonCase& c : cases) {
    ContinueWorld t;
    t.step(c.hold);
    t.step(c.hold);
    EXPECT_EQ(t.w().scene(), "CONTINUE") << c.what << ": held over from play";
    t.step();
    // Comes after the release, when a button would already work, so it is the kind of input that
    // is refused here and not its timing.
    t.step([](Input& i) { i.pad[0].down = true; });
    EXPECT_EQ(t.w().scene(), "CONTINUE") << c.what << ": a direction is no button";
    t.step(c.hold);
    EXPECT_EQ(t.w().scene(), "PRESENTS") << c.what;
  }
}

TEST(FrontendContinueStandIn, AsksContinue) {
  ContinueWorld t;
  t.step();
  int asked = 0;
  // Adds 1 for each text that matches, so the test fails both when the question is missing and
  // when it is drawn twice.
  for (const DrawCmd& cmd : t.w().draw.cmds) asked += t.w().draw.text_of(cmd) == "CONTINUE?";
  EXPECT_EQ(asked, 1);
}

// The real game: the last life lost with a continue in stock leads to the
// stand-in, and a press there starts the game over at the splash.
TEST(FrontendContinueStandIn, GameOverWithAContinueLeadsOnToANewGame) {
  const fs::path dir = fs::temp_directory_path() / ("veldra_continue_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The press comes in frame 5, after the screen has appeared, and no button is down before it. A
  // button held since the stage would have to be let go first.
  std::ofstream(dir / "input.txt") << "5 a=1\n";
  // Both runs start the game from the same scene, globals and seed, so the longer one repeats the
  // first four frames exactly and then adds the press.
  auto run = [&](int frames) {
    const std::string cmd = std::string(VELDRA_HEADLESS_BIN) +
                            " --headless --scene WARHAMMERONE --set ponelives=1 --set unocontinue=1"
                            " --set healthpone=0 --seed 1 --frames " + std::to_string(frames) +
                            " --input " + (dir / "input.txt").string() + " --dump-state " + (dir / "state.json").string() +
                            " --data-dir " + (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dir / "state.json");
    // A dump that is missing or can't be read gives a value that is no object, so the assertion
    // after the run fails instead of the parser throwing.
    return nlohmann::json::parse(in, nullptr, false);
  };
  const nlohmann::json asked = run(4);
  ASSERT_TRUE(asked.is_object());
  EXPECT_EQ(asked["scene"], "CONTINUE");
  // The press leads to PRESENTS, and by frame 8 the game has already moved on to the splash, so
  // the dump shows that scene.
  const nlohmann::json again = run(8);
  ASSERT_TRUE(again.is_object());
  EXPECT_EQ(again["scene"], "SPLASH") << "a new game opens at the maker's splash";
  EXPECT_EQ(again["globals"]["ponelives"], 5) << "a new game";
  EXPECT_EQ(again["globals"]["towarhammerone"], 0) << "no stage open until the menu starts a game";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace veldra
