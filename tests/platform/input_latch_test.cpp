// Polls come faster than logic steps: what a step sees of the polls before it.
#include "platform/input_latch.hpp"

#include <gtest/gtest.h>

namespace veldra {
namespace {

Input pad_with(bool jump, bool right) {
  Input in;
  in.pad[0].connected = true;
  in.pad[0].button[1] = jump;
  in.pad[0].right = right;
  return in;
}

// The press lives only between two polls, so the latch has to keep it until a step has taken it.
TEST(InputLatch, ATapBetweenTwoStepsReachesTheNextStepOnce) {
  InputLatch latch;
  latch.polled(pad_with(false, false));
  // This step is taken with everything released, so the press that follows is new to the latch.
  latch.stepped();
  latch.polled(pad_with(true, false));  // pressed at one poll...
  latch.polled(pad_with(false, false));  // ...and released by the next, with no step between
  EXPECT_TRUE(latch.for_step().pad[0].button[1]);
  // Ends the held press: without this call the next for_step would still report the tap.
  latch.stepped();
  EXPECT_FALSE(latch.for_step().pad[0].button[1]) << "a second step in the same batch sees it released";
  latch.polled(pad_with(false, false));
  EXPECT_FALSE(latch.for_step().pad[0].button[1]);
}

TEST(InputLatch, AReleaseAfterAStepIsSeenAtOnce) {
  InputLatch latch;
  latch.polled(pad_with(false, true));
  EXPECT_TRUE(latch.for_step().pad[0].right);
  latch.stepped();
  latch.polled(pad_with(false, false));
  EXPECT_FALSE(latch.for_step().pad[0].right);
}

// No stepped() call lies between the two polls, so presses from the first add up with the second.
TEST(InputLatch, KeysJoystickAndMouseAreHeldToo) {
  InputLatch latch;
  Input a;
  a.keys.held[static_cast<size_t>(Key::Z)] = true;
  a.joy.exists = true;
  a.joy.direction = kJoyUp;
  a.joy.button[4] = true;
  a.mouse.left = true;
  latch.polled(a);
  // Here the key, the buttons and the stick are at rest again, while the mouse has moved.
  Input b;
  b.joy.exists = true;
  b.mouse.x = 12;
  latch.polled(b);
  const Input& in = latch.for_step();
  EXPECT_TRUE(in.keys.is_held(Key::Z));
  EXPECT_EQ(in.joy.direction, kJoyUp);
  EXPECT_TRUE(in.joy.button[4]);
  EXPECT_TRUE(in.mouse.left);
  EXPECT_EQ(in.mouse.x, 12) << "positions are the latest";
}

}  // namespace
}  // namespace veldra
