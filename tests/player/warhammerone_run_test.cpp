// End to end: the headless game on the real first stage, with a scripted
// input that walks right, jumps onto the platform and collects a coin there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

const nlohmann::json* find_instance(const nlohmann::json& state, const std::string& type) {
  for (const auto& i : state["instances"])
    if (i["type"] == type) return &i;
  return nullptr;
}

TEST(CorePlayStage, WarHammerOneWalkJumpAndCollect) {
  const nlohmann::json state = test::run_headless({"WARHAMMERONE", "warhammerone_walk_jump_collect.txt", 60});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], "WARHAMMERONE");
  EXPECT_EQ(state["globals"]["pone"], 0);
  const nlohmann::json* warrior = find_instance(state, "MERCILESS");
  ASSERT_NE(warrior, nullptr) << "the body did not become the first warrior";
  // Standing on the jump-through platform whose top is at y 500.
  EXPECT_DOUBLE_EQ(warrior->at("y").get<double>(), 500);
  EXPECT_GT(warrior->at("x").get<double>(), 300);
  EXPECT_LT(warrior->at("x").get<double>(), 492);
  EXPECT_GE(state["globals"]["coins"].get<double>(), 1);
  EXPECT_EQ(state["globals"]["healthpone"], 100);
  EXPECT_EQ(state["globals"]["ponelives"], 5);
}

}  // namespace
}  // namespace veldra
