// The throne scene: the first touch of the throne switches the views and
// starts one exchange; the three lines come at 70, 370 and 670 steps, one at
// a time at (860, 900), and the fight scene at 770; Draconan walks right at
// 8 px a step on the throne floor or off it, and lands on it.
#include <gtest/gtest.h>

#include <array>

#include "bosses/boss_pattern.hpp"
#include "bosses/objects.hpp"
#include "bosses/throne_scene.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "support/test_world.hpp"

namespace veldra::test {
namespace {

struct ThroneWorld {
  TestWorld tw;
  World* w = nullptr;

  ThroneWorld() {
    tw.sprite("draconanthroneobj", 96, 128);
    for (const char* s : {"dracwordone", "mercwordone", "dracwordtwo"}) tw.sprite(s, 560, 64, 280, 32);
    tw.sprite("draconankill", 64, 96, 32, 96);
    tw.sprite("thronebody", 32, 32);
    tw.sprite("thronefloor", 400, 16);
    tw.type(obj::PLAYERDUMMY, "PLAYERDUMMY").sprite("thronebody");
    tw.type(obj::THRONEFLOOR, "THRONEFLOOR").sprite("thronefloor").solid(true);
    boss::install_throne_scene(tw.assets);
    SceneDef fight;
    fight.name = boss::kDraconanFightScene;
    tw.assets.scenes.add(fight);
  }
  World& start() {
    w = &tw.start(1600, 1200);
    w->views_enabled = true;
    w->views[1].visible = false;
    return *w;
  }
  void run(int frames) { tw.run(frames); }
  // What the exchange shows now.
  std::array<int, 3> lines() const {
    return {w->count(obj::DRACWORDONE), w->count(obj::MERCWORDONE), w->count(obj::DRACWORDTWO)};
  }
};

// The player stands on the throne throughout: one controller, view 1 shown
// and view 0 hidden from the touch on, and the lines in turn.
TEST(ThroneScene, TheFirstTouchStartsOneExchangeAndItsLinesComeOneAtATime) {
  ThroneWorld t;
  World& w = t.start();
  Instance& throne = *w.create(obj::DRACONANTHRONEOBJ, 1000, 900);
  EXPECT_TRUE(w.views[0].visible);
  EXPECT_FALSE(w.views[1].visible);
  t.run(5);
  EXPECT_EQ(w.count(obj::WORDSCONTROL), 0) << "nothing before the touch";
  w.create(obj::PLAYERDUMMY, throne.x + 20, throne.y + 20);
  t.run(1);  // step 0 of the exchange
  EXPECT_EQ(w.count(obj::WORDSCONTROL), 1);
  EXPECT_TRUE(w.views[1].visible);
  EXPECT_FALSE(w.views[0].visible);

  const struct {
    int step;
    std::array<int, 3> lines;
  } moments[] = {{69, {0, 0, 0}}, {70, {1, 0, 0}}, {369, {1, 0, 0}}, {370, {0, 1, 0}},
                 {669, {0, 1, 0}}, {670, {0, 0, 1}}, {769, {0, 0, 1}}};
  int step = 0;
  for (const auto& m : moments) {
    t.run(m.step - step);
    step = m.step;
    SCOPED_TRACE(step);
    EXPECT_EQ(t.lines(), m.lines);
    EXPECT_EQ(w.count(obj::WORDSCONTROL), 1) << "a touch during the exchange starts no second one";
    EXPECT_EQ(w.scene(), "TESTSCENE");
    w.for_each(obj::DRACWORDONE, [](Instance& l) { EXPECT_EQ(l.x, 860); EXPECT_EQ(l.y, 900); });
    w.for_each(obj::MERCWORDONE, [](Instance& l) { EXPECT_EQ(l.x, 860); EXPECT_EQ(l.y, 900); });
    w.for_each(obj::DRACWORDTWO, [](Instance& l) { EXPECT_EQ(l.x, 860); EXPECT_EQ(l.y, 900); });
  }
  t.run(1);
  EXPECT_EQ(w.scene(), boss::kDraconanFightScene) << "the fight 770 steps after the touch";
}

// Right at 8 from rest, or 8 added to what it is made with; on the throne
// floor, off it, and landing on it from a fall.
TEST(ThroneScene, DraconanWalksRightAt8OnTheThroneFloorOrOffItAndLandsOnIt) {
  ThroneWorld t;
  World& w = t.start();
  w.create(obj::THRONEFLOOR, 100, 500);
  Instance& on = *w.create(obj::DRACONANKILL, 120, 500);  // its feet on the floor's top
  Instance& off = *w.create(obj::DRACONANKILL, 120, 300);
  Instance& falling = *w.create(obj::DRACONANKILL, 200, 480);
  falling.set_vspeed(6);  // something else makes it fall
  t.run(1);
  EXPECT_EQ(on.hspeed(), boss::kDraconanWalk);
  EXPECT_EQ(off.hspeed(), boss::kDraconanWalk);
  EXPECT_EQ(off.vspeed(), 0);
  t.run(30);
  EXPECT_EQ(on.x, 120 + 31 * boss::kDraconanWalk);
  EXPECT_EQ(on.y, 500);
  EXPECT_EQ(off.x, 120 + 31 * boss::kDraconanWalk);
  EXPECT_EQ(off.y, 300);
  EXPECT_EQ(falling.vspeed(), 0) << "landed on the throne floor";
  EXPECT_EQ(falling.hspeed(), boss::kDraconanWalk);
  EXPECT_LE(falling.y, 500) << "stopped at the floor's top";
  const double landed_x = falling.x;
  t.run(5);
  EXPECT_EQ(falling.x, landed_x + 5 * boss::kDraconanWalk) << "and walks on along it";
}

}  // namespace
}  // namespace veldra::test
