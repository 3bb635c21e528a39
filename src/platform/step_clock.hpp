#pragma once
// Fixed-rate logic under any display rate: the time between two presents is
// banked and spent in whole logic steps, so the game runs at its own speed
// whether the display shows 30, 60 or 144 frames a second. After a stall
// (a dragged window, a slow machine) the game catches up by a few steps at
// most and then drops the rest of the backlog: it slows down rather than
// spiralling into ever longer frames.
#include <algorithm>
#include <cmath>

namespace veldra {

class StepClock {
 public:
  static constexpr int kMaxStepsPerPresent = 4;

  explicit StepClock(double steps_per_second) : step_(1.0 / std::max(1.0, steps_per_second)) {}

  // The logic steps to run now, `elapsed` seconds after the previous call.
  int advance(double elapsed) {
    if (!(elapsed > 0)) return 0;  // a clock that stands or runs back gives nothing
    banked_ += std::min(elapsed, kMaxStepsPerPresent * step_ * 2);
    // A hair of slack, so two presents of exactly half a step make a whole one.
    int steps = static_cast<int>(std::floor(banked_ / step_ + 1e-6));
    if (steps > kMaxStepsPerPresent) {
      banked_ = 0;
      return kMaxStepsPerPresent;
    }
    banked_ -= steps * step_;
    return steps;
  }

  double step_seconds() const { return step_; }

 private:
  double step_;
  double banked_ = 0;
};

}  // namespace veldra
