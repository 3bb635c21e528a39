// The Chief Mole's fight as shipped: one throw from the high ledge brings the
// spike down on the mole, which sinks into the lake; the world map follows
// 300 steps after its first touch of the water, from the boss scene and from
// its loader, with the pastures' first stage open and the warrior untouched.
#include <gtest/gtest.h>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

using test::count_of;
using test::run_headless;

// The mole's first step in the water.
constexpr int kFirstWater = 29;

struct Moment {
  const char* what;
  int frame;
  const char* scene;
  int flag, controllers, moles;
  const char* sprite;  // the mole's, on the boss scene
};

constexpr Moment kMoments[] = {
    {"struck and sinking, a step before the water", kFirstWater - 1, "COLDMOONCAVERNSBOSS", 0, 0, 1, "molespin"},
    {"the first step in the water", kFirstWater, "COLDMOONCAVERNSBOSS", 1, 1, 1, "molespin"},
    {"deep in the water, still one controller", kFirstWater + 20, "COLDMOONCAVERNSBOSS", 1, 1, 1, "molespin"},
    {"the last step of the wait", kFirstWater + 299, "COLDMOONCAVERNSBOSS", 1, 1, 1, "molespin"},
    {"on the world map", kFirstWater + 300, "LANDSOFVELDRA", 1, 0, 0, nullptr},
};

TEST(ChiefMoleRun, OneThrowAtTheSpikeSinksTheMoleAndTheMapFollowsItsFirstTouchOfTheWater) {
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = run_headless({"COLDMOONCAVERNSBOSS", "coldmooncavernsboss_win.txt", m.frame});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.scene);
    const auto& g = state["globals"];
    EXPECT_EQ(g["tocoldmoongrassone"], m.flag);
    EXPECT_EQ(g["healthpone"], 100);
    EXPECT_EQ(state["score"], 0) << "the mole scores nothing";
    EXPECT_EQ(count_of(state, "BOSSDEADQUEU"), m.controllers);
    EXPECT_EQ(count_of(state, "CHIEFMOLE"), m.moles);
    EXPECT_EQ(count_of(state, "RANDOMGROWL") + count_of(state, "BODYXLPARTS"), 0) << "no remains, no growl";
    for (const auto& i : state["instances"]) {
      if (i["type"] == "CHIEFMOLE") {
        EXPECT_EQ(i["sprite"], m.sprite);
      }
    }
  }
}

TEST(ChiefMoleRun, TheLoaderLeadsToTheFightAndTheWinStillEndsOnTheMap) {
  const struct {
    int frames;
    const char* scene;
    int flag;
  } moments[] = {{299, "COLDMOONCAVERNSLOADER", 0},
                 {300, "COLDMOONCAVERNSBOSS", 0},
                 {300 + kFirstWater + 299, "COLDMOONCAVERNSBOSS", 1},
                 {300 + kFirstWater + 300, "LANDSOFVELDRA", 1}};
  for (const auto& m : moments) {
    SCOPED_TRACE(m.frames);
    const nlohmann::json state = run_headless({"COLDMOONCAVERNSLOADER", "coldmooncavernsloader_win.txt", m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.scene);
    EXPECT_EQ(state["globals"]["tocoldmoongrassone"], m.flag);
  }
}

}  // namespace
}  // namespace veldra
