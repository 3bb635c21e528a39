// The Dark Ogre's charges in WARHAMMERBOSS as shipped: it has no landing
// rule, so every charge must end on its own floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bosses/boss_pattern.hpp"
#include "bosses/objects.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

// The Ogre has no landing rule: off its MAINFLOOR it would fall out of the
// fight for good. With the warrior set down in its bands whenever it faces
// right (behind it while it may charge left, ahead of it in the rest after a
// charge) and then away from them, so that it charges both ways again and
// again, it stays on its floor between the markers.
TEST(WarhammerBossReach, EveryChargeEndsOnTheOgresFloorBetweenTheMarkers) {
  World w(test::shipped_assets(), 1);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("WARHAMMERBOSS"));
  Instance* ogre = w.first(obj::OGRETITAN);
  Instance* floor = w.first(obj::MAINFLOOR);
  ASSERT_TRUE(ogre && floor);
  const double standing_y = ogre->y;
  const Box floor_box = w.box_of(*floor);
  // The inner edges of the markers, where the walk turns.
  const double left_mark = w.box_of(*w.first(obj::TURNRIGHTMARK)).right;
  const double right_mark = w.box_of(*w.first(obj::TURNLEFTMARK)).left;
  int left_charges = 0, right_charges = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    w.g.direc = 0;  // the warrior is never hurt from the side: only the Ogre's moves matter here
    Instance* body = w.first(obj::PLAYERDUMMY);
    ASSERT_NE(body, nullptr);
    // In turns of 150 steps: in its bands whenever it faces right, then out
    // of them, long enough for a charge to end and its rest to begin.
    const bool provoking = frame % 300 < 150;
    double x = body->x;
    if (!provoking)
      x = ogre->x > 400 ? 24 : w.scene_width() - 24;
    else if (ogre->direction() == 0)
      x = std::clamp(ogre->x + (boss::shootok(*ogre) == 1 ? -300 : 300), 24.0, w.scene_width() - 24);  // by the walls
    body->x = x;
    body->y = 416;
    body->set_motion(0, 0);
    w.step();
    ASSERT_EQ(w.find(ogre->id), ogre) << frame;
    const std::string sprite = w.sprites()[ogre->sprite].name;
    left_charges += sprite == "titanattackL";
    right_charges += sprite == "titanattackR";
    ASSERT_EQ(ogre->y, standing_y) << "off its floor at frame " << frame;
    ASSERT_GE(ogre->x, floor_box.left) << frame;
    ASSERT_LE(ogre->x, floor_box.right) << frame;
    ASSERT_GT(ogre->x, left_mark - 60) << frame;
    ASSERT_LT(ogre->x, right_mark + 60) << frame;
  }
  EXPECT_GT(left_charges, 0);
  EXPECT_GT(right_charges, 0);
}

}  // namespace
}  // namespace veldra
