/*
 * Takes the newest poll as the base for the next step's input and adds to it the presses seen in
 * earlier polls since the last step.
 */
#include "platform/input_latch.hpp"

namespace veldra {

namespace {

template <size_t N>
void hold(std::array<bool, N>& into, const std::array<bool, N>& now) {
  for (size_t i = 0; i < N; ++i) into[i] = into[i] || now[i];
}

}  // namespace

void InputLatch::polled(const Input& now) {
  now_ = now;
  const Input held = latched_;
  latched_ = now;
  // The first poll after a step replaces the latch, so presses that step already read do not carry
  // over.
  if (fresh_) {
    fresh_ = false;
    return;
  }
  for (int p = 0; p < kPadSlots; ++p) {
    PadState& pad = latched_.pad[p];
    const PadState& was = held.pad[p];
    // A controller that is now unplugged drops its earlier presses.
    if (!pad.connected) continue;
    hold(pad.button, was.button);
    pad.up |= was.up, pad.down |= was.down, pad.left |= was.left, pad.right |= was.right;
    pad.stick_click |= was.stick_click;
  }
  if (latched_.joy.exists) {
    hold(latched_.joy.button, held.joy.button);
    if (latched_.joy.direction == kJoyCentre) latched_.joy.direction = held.joy.direction;
    if (latched_.joy.pov < 0) latched_.joy.pov = held.joy.pov;
  }
  hold(latched_.keys.held, held.keys.held);
  latched_.mouse.left |= held.mouse.left;
}

}  // namespace veldra
