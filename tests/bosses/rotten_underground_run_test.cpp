// The five creepers' fight as shipped: the recorded win in the vault and the
// same win after its loader, ending on the world map in the step of the
// 25th counted hit with the Island of the King open.
#include <gtest/gtest.h>

#include <set>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

using test::count_of;
using test::run_headless;

constexpr const char* kCounters[] = {"creeperonekill", "creepertwokill", "creeperthreekill", "creeperfourkill",
                                     "creeperfivekill"};
constexpr const char* kCreepers[] = {"BIGCREEPERONE", "BIGCREEPERTWO", "BIGCREEPERTHREE", "BIGCREEPERFOUR",
                                     "BIGCREEPERFIVE"};
constexpr int kLastHit = 1485;  // the frame of the 25th counted hit

TEST(CreepersRun, TheFiveFlyAtHeightsOfTheirOwnWithTheirController) {
  const nlohmann::json state = run_headless({"ROTTENUNDERGROUNDBOSS", "rottenundergroundboss_win.txt", 1});
  ASSERT_TRUE(state.is_object());
  std::set<double> heights;
  for (const auto& i : state["instances"])
    for (const char* c : kCreepers)
      if (i["type"] == c) heights.insert(i["y"].get<double>());
  EXPECT_EQ(heights.size(), 5u);
  EXPECT_EQ(count_of(state, "CREEPERDEAD"), 1);
  EXPECT_EQ(count_of(state, "BOSSFLOOR"), 1);
  for (const char* c : kCounters) EXPECT_EQ(state["globals"][c], 5) << c;
}

TEST(CreepersRun, TheTwentyFifthCountedHitEndsTheFightInItsStepWithTheFlagSet) {
  const struct {
    const char* what;
    int frames;
    const char* scene;
    int last_counter;  // the fourth creeper's, the last one fought
    int flag;
  } moments[] = {
      {"a step before the last hit", kLastHit - 1, "ROTTENUNDERGROUNDBOSS", 1, 0},
      {"the last hit", kLastHit, "LANDSOFVELDRA", 0, 1},
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = run_headless({"ROTTENUNDERGROUNDBOSS", "rottenundergroundboss_win.txt", m.frames});
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["scene"], m.scene);
    const auto& g = state["globals"];
    for (const char* c : kCounters) EXPECT_EQ(g[c], std::string(c) == "creeperfourkill" ? m.last_counter : 0) << c;
    EXPECT_EQ(g["tozeoone"], m.flag);
    EXPECT_EQ(g["ponelives"], 5);
    EXPECT_GT(g["healthpone"].get<double>(), 0);
    EXPECT_EQ(state["score"], 25000 - 1000 * m.last_counter);
  }
}

TEST(CreepersRun, TheLoaderLeadsToTheFightAndTheWinStillEndsOnTheMap) {
  const struct {
    int frames;
    const char* scene;
    int flag;
  } moments[] = {{299, "ROTTENUNDERGROUNDBOSSLOADER", 0},
                 {300, "ROTTENUNDERGROUNDBOSS", 0},
                 {300 + kLastHit - 1, "ROTTENUNDERGROUNDBOSS", 0},
                 {300 + kLastHit, "LANDSOFVELDRA", 1}};
  for (const auto& m : moments) {
    SCOPED_TRACE(m.frames);
    const nlohmann::json state =
        run_headless({"ROTTENUNDERGROUNDBOSSLOADER", "rottenundergroundbossloader_win.txt", m.frames});
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["scene"], m.scene);
    EXPECT_EQ(state["globals"]["tozeoone"], m.flag);
  }
}

}  // namespace
}  // namespace veldra
