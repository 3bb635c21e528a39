// The world map's stand-in: it shows the map's name, and once every button
// held from the fight is let go, any button goes on to PRESENTS.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/held_input.hpp"
#include "support/test_world.hpp"
#include "world/objects.hpp"
#include "world/world_map_standin.hpp"

namespace veldra {
namespace {

struct MapWorld : test::TestWorld {
  MapWorld() {
    // Installed before start, since the scene below places an instance of the type by name.
    install_world_map_standin(assets);
    SceneDef presents;
    presents.name = "PRESENTS";
    assets.scenes.add(presents);
    SceneDef scene;
    scene.name = "LANDSOFVELDRA";
    scene.instances = {test::placed("WORLDMAPSTANDIN", 0, 0)};
    start(scene);
  }
  // Without an argument nothing is held, which is how the test lets every button go.
  void step(const test::Hold& hold = {}) { test::step_holding(w(), hold); }
};

using test::ButtonCase;

TEST(WorldMapStandIn, AnyButtonGoesOnToPresentsOnceTheHeldOnesAreLetGo) {
  const ButtonCase cases[] = {
      {"the throw", [](Input& i) { i.pad[0].button[2] = true; }},
      {"jump", [](Input& i) { i.pad[0].button[1] = true; }},
      {"pause", [](Input& i) { i.pad[0].stick_click = true; }},
      {"joystick button", [](Input& i) { i.joy.exists = true, i.joy.button[3] = true; }},
      {"a key", [](Input& i) { i.keys.held[static_cast<size_t>(Key::Enter)] = true; }},
      {"the mouse", [](Input& i) { i.mouse.left = true; }},
  };
  for (const ButtonCase& c : cases) {
    MapWorld t;
    // Held from the very first step, the button counts as left over, and a second step of holding
    // must not change that.
    t.step(c.hold);
    t.step(c.hold);
    EXPECT_EQ(t.w().scene(), "LANDSOFVELDRA") << c.what << ": held over from the fight";
    // One step with nothing held is enough to make the next press count.
    t.step();
    t.step([](Input& i) { i.pad[0].left = true; });
    EXPECT_EQ(t.w().scene(), "LANDSOFVELDRA") << c.what << ": a direction is no button";
    // The same hold that did nothing at first now changes the scene in a single step, so only the
    // release in between made the difference.
    t.step(c.hold);
    EXPECT_EQ(t.w().scene(), "PRESENTS") << c.what;
  }
}

TEST(WorldMapStandIn, ShowsTheMapsName) {
  MapWorld t;
  t.step();
  int shown = 0;
  // Each match adds one, so a title drawn twice fails as surely as a missing one.
  for (const DrawCmd& cmd : t.w().draw.cmds) shown += t.w().draw.text_of(cmd) == kWorldMapTitle;
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace veldra
