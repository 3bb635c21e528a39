// The logic runs at its own rate whatever the display does, and a stall
// costs a few catch-up steps, never a spiral.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/step_clock.hpp"

namespace veldra {
namespace {

struct PacingRow {
  std::string name;
  double logic_rate, display_hz, seconds;
  int want_steps;           // in total, give or take one
  int want_most_per_frame;  // the largest batch in one present
};

class StepClockPacing : public ::testing::TestWithParam<PacingRow> {};

TEST_P(StepClockPacing, StepsFollowTheLogicRateNotTheDisplay) {
  const PacingRow& r = GetParam();
  StepClock clock(r.logic_rate);
  const int presents = static_cast<int>(std::lround(r.seconds * r.display_hz));
  int total = 0, most = 0;
  for (int i = 0; i < presents; ++i) {
    const int n = clock.advance(1.0 / r.display_hz);
    total += n;
    most = std::max(most, n);
  }
  EXPECT_NEAR(total, r.want_steps, 1);
  EXPECT_EQ(most, r.want_most_per_frame);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, StepClockPacing,
    ::testing::Values(PacingRow{"logic30_display30", 30, 30, 10, 300, 1},
                      PacingRow{"logic30_display60", 30, 60, 10, 300, 1},
                      PacingRow{"logic30_display144", 30, 144, 10, 300, 1},
                      PacingRow{"logic30_display24", 30, 24, 10, 300, 2},
                      PacingRow{"logic60_display60", 60, 60, 10, 600, 1},
                      PacingRow{"logic30_display10", 30, 10, 10, 300, 3}),
    [](const ::testing::TestParamInfo<PacingRow>& info) { return info.param.name; });

TEST(StepClock, AStallCatchesUpAFewStepsThenGoesOnAsBefore) {
  StepClock clock(30);
  EXPECT_EQ(clock.advance(2.0), StepClock::kMaxStepsPerPresent);  // two seconds lost: the game slows
  int after = 0;
  for (int i = 0; i < 60; ++i) after += clock.advance(1.0 / 60);
  EXPECT_NEAR(after, 30, 1);  // and then keeps its own pace, with no backlog
}

TEST(StepClock, AClockThatStandsOrRunsBackGivesNoSteps) {
  StepClock clock(30);
  for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) EXPECT_EQ(clock.advance(bad), 0) << bad;
  EXPECT_EQ(clock.advance(1.0 / 30), 1);
}

}  // namespace
}  // namespace veldra
