// End to end on the shipped sound test: the RV list chosen with the cursor
// and A, then the exit back to the title, with the list still chosen.
#include <gtest/gtest.h>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

TEST(SoundTestRun, TheRvListChosenOnTheSoundTestHoldsOnTheTitle) {
  const nlohmann::json state = test::run_headless({"SOUNDTEST", "soundtest_rv_list.txt", 80});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], "INTRO");
  EXPECT_EQ(state["globals"]["listrvortessaro"], 0);
  EXPECT_EQ(state["globals"]["musik"], 0);
}

}  // namespace
}  // namespace veldra
