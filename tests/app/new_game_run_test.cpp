// End to end from the file select: B on the first slot, a warrior picked on
// the warrior select, and the map with that slot's save box and the latch open.
#include <gtest/gtest.h>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

TEST(NewGameRun, FromTheFirstSlotThroughTheWarriorSelectToTheMap) {
  const nlohmann::json state = test::run_headless({"LOADE", "loade_new_game.txt", 130});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], "LANDSOFVELDRA");
  EXPECT_EQ(state["globals"]["pone"], 1) << "the second portrait's warrior";
  EXPECT_EQ(state["globals"]["slot"], 1);
  EXPECT_EQ(state["globals"]["boxpress"], 1);
  EXPECT_EQ(test::count_of(state, "SAVEBOXONE"), 1);
  EXPECT_EQ(test::count_of(state, "FILECHOOSEUNOSAV"), 0);
}

}  // namespace
}  // namespace veldra
