// The window draws the world again only when there is something new to show.
#include <gtest/gtest.h>

#include "platform/redraw_gate.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

TEST(RedrawGate, DrawsAfterAStepAWindowChangeOrAnotherWorldOnly) {
  // Two worlds, because the gate remembers which world it drew as well as the generation of its
  // draw list.
  test::TestWorld a, b;
  a.start();
  b.start();
  RedrawGate gate;
  const auto needs = [&](const World& w) { return gate.needs_drawing(&w, w.draw.generation()); };
  // Drawing is reported with the same pair that needs asks about; otherwise the gate would keep
  // asking for a redraw.
  const auto draw = [&](const World& w) { gate.drawn(&w, w.draw.generation()); };

  EXPECT_TRUE(needs(a.w())) << "nothing drawn yet";
  draw(a.w());
  EXPECT_FALSE(needs(a.w())) << "presents between steps show the last frame";
  a.run(1);
  EXPECT_TRUE(needs(a.w())) << "a step drew a new list";
  draw(a.w());
  EXPECT_FALSE(needs(a.w()));
  // No step runs here, so the generation is unchanged and only this call can ask for the redraw.
  gate.window_changed();
  EXPECT_TRUE(needs(a.w())) << "the window was resized, shown again or lost its textures";
  draw(a.w());
  EXPECT_TRUE(needs(b.w())) << "a loaded game is another world";
  draw(b.w());
  EXPECT_FALSE(needs(b.w()));
}

}  // namespace
}  // namespace veldra
