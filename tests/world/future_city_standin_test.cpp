// The future city's stand-in: it names the scene, and once every button
// held from the fight is let go, any button goes on to the world map.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/held_input.hpp"
#include "support/test_world.hpp"
#include "world/future_city_standin.hpp"
#include "world/objects.hpp"

namespace veldra {
namespace {

struct FutureWorld : test::TestWorld {
  FutureWorld() {
    install_future_city_standin(assets);
    SceneDef map;
    map.name = "LANDSOFVELDRA";
    assets.scenes.add(map);
    SceneDef scene;
    scene.name = "CUTSCENEFUTURE";
    scene.instances = {test::placed("FUTURECITYSTANDIN", 0, 0)};
    start(scene);
  }
  void step(const test::Hold& hold = {}) { test::step_holding(w(), hold); }
};

using test::ButtonCase;

TEST(FutureCityStandIn, AnyButtonGoesOnToTheMapOnceTheHeldOnesAreLetGo) {
  const ButtonCase cases[] = {
      {"the throw", [](Input& i) { i.pad[0].button[2] = true; }},
      {"jump", [](Input& i) { i.pad[0].button[1] = true; }},
      {"pause", [](Input& i) { i.pad[0].stick_click = true; }},
      {"joystick button", [](Input& i) { i.joy.exists = true, i.joy.button[3] = true; }},
      {"a key", [](Input& i) { i.keys.held[static_cast<size_t>(Key::Enter)] = true; }},
      {"the mouse", [](Input& i) { i.mouse.left = true; }},
  };
  for (const ButtonCase& c : cases) {
    FutureWorld t;
    // Down from the very first frame, the button counts as carried over, so neither of these held
    // frames may change the scene.
    t.step(c.hold);
    t.step(c.hold);
    EXPECT_EQ(t.w().scene(), "CUTSCENEFUTURE") << c.what << ": held over from the fight";
    // One frame with nothing held lets the button go, and only then does the same press go on.
    t.step();
    t.step([](Input& i) { i.pad[0].left = true; });
    EXPECT_EQ(t.w().scene(), "CUTSCENEFUTURE") << c.what << ": a direction is no button";
    t.step(c.hold);
    EXPECT_EQ(t.w().scene(), "LANDSOFVELDRA") << c.what;
  }
}

TEST(FutureCityStandIn, ShowsTheScenesName) {
  FutureWorld t;
  t.step();
  int shown = 0;
  // Counting the matches makes a caption drawn twice fail as well as a missing one.
  for (const DrawCmd& cmd : t.w().draw.cmds) shown += t.w().draw.text_of(cmd) == kFutureCityCaption;
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace veldra
