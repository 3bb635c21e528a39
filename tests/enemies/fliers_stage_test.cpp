// The fliers as the second Warhammer stage places them: the bird spawner
// acts as the stage starts, after the warrior's body it reads; the eye bat
// takes its path; the vulture waits where it was put.
#include <gtest/gtest.h>

#include "enemies/flier_rows.hpp"
#include "player/objects.hpp"
#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

TEST(FliersOnWarhammerTwo, BirdsAroundTheWarriorTheEyeBatOnItsPathTheVultureWaiting) {
  Assets& assets = test::shipped_assets();
  World w(assets, 1);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("WARHAMMERTWO"));
  const Instance* warrior = w.first(obj::PLAYERDUMMY);
  ASSERT_NE(warrior, nullptr);
  EXPECT_EQ(w.count(obj::PARADISEBIRD), 20);
  const Instance* nearest_the_left = nullptr;
  w.for_each(obj::PARADISEBIRD, [&](Instance& bird) {
    if (!nearest_the_left || bird.x < nearest_the_left->x) nearest_the_left = &bird;
    EXPECT_GE(bird.y - warrior->y, -300);
    EXPECT_LE(bird.y - warrior->y, -40);
    EXPECT_DOUBLE_EQ(bird.speed(), 12);
  });
  const Instance* vulture = w.first(obj::VULTURE);
  ASSERT_NE(vulture, nullptr);
  const double vulture_x = vulture->x;
  const Instance* bat = w.first(obj::EYEBATZb);
  ASSERT_NE(bat, nullptr);
  ASSERT_GE(bat->path.path, 0);
  EXPECT_EQ(assets.paths.get(bat->path.path)->name, flier::kPathName);
  EXPECT_EQ(bat->image_blend, bgr(128, 0, 255)) << "its own tint over the scene's plain colour";
  const int first_out = nearest_the_left->id;
  const int steps = static_cast<int>(nearest_the_left->x / 12) + 8;
  for (int i = 0; i < steps; ++i) w.step();
  EXPECT_EQ(vulture->x, vulture_x) << "no warrior below it yet";
  EXPECT_EQ(vulture->speed(), 0);
  EXPECT_EQ(w.find(first_out), nullptr) << "a bird that flew off the left edge is gone";
}

}  // namespace
}  // namespace veldra
