// End to end on the world map: the game opens on it with the first stage
// open, and a stage's exit leads back to it with the next stage open, where
// the cursor is steered onto a tile and A enters that stage.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

using test::count_of;

TEST(MapRun, TheGameOpensOnTheMapWithTheFirstStageOpen) {
  const nlohmann::json state = test::run_headless_with("", "default_start", 3);
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], "LANDSOFVELDRA");
  EXPECT_EQ(state["globals"]["towarhammerone"], 1);
  EXPECT_EQ(count_of(state, "ONEWARHAMMER"), 1);
  EXPECT_EQ(count_of(state, "GREYONEWARHAMMER"), 0);
  EXPECT_EQ(count_of(state, "GREYTWOWARHAMMER"), 1);
  EXPECT_EQ(count_of(state, "LANDSEL"), 1);
}

}  // namespace
}  // namespace veldra
