#pragma once
// The display is polled more often than the logic steps. A control held at any
// poll since the last step counts as held in the next step, so a quick tap
// between two steps is never lost.
#include "engine/input.hpp"

namespace veldra {

class InputLatch {
 public:
  // After each poll, with the devices' state as it is now.
  void polled(const Input& now);
  // The input for the next step; the step then starts a new latch.
  const Input& for_step() const { return latched_; }
  void stepped() {
    latched_ = now_;
    fresh_ = true;
  }

 private:
  Input now_, latched_;
  bool fresh_ = true;  // no poll since the last step
};

}  // namespace veldra
