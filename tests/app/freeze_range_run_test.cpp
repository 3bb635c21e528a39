// End to end: the headless game on the freeze range fixture with a recorded
// input. An ice ball freezes the standing warrior, the block thaws at the
// cost of one hit, and the warrior walks right through two frozen enemies,
// shattering both; the kill remains play out around it. One input, stopped
// at several frames.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

nlohmann::json run_freeze_range(int frames) {
  return test::run_fixture_scene("freeze_range", "freeze_range_thaw_and_shatter.txt", frames);
}

const nlohmann::json* first_of(const nlohmann::json& state, const std::string& type) {
  for (const auto& i : state["instances"])
    if (i["type"] == type) return &i;
  return nullptr;
}

struct Moment {
  const char* what;
  int frames;
  const char* player;  // the one form the player is in
  int health, hurtme, ptwodead;
  int frozen_enemies, souls, remains, axe_props;
  long long score;
};

// The vanishing kill (200) and the two freezes (100 each) score at the first
// step, the walking remains' burst at step 80, the soul when it reaches the
// warrior. The block forms near frame 26 and thaws from frame 107 to 112; the
// walk starts at 115, meets the blocks near frames 184 and 218 and the soul
// soon after. The stuck axes go once the walk takes them out of view 0.
constexpr Moment kRun[] = {
    {"frozen by the ice ball", 60, "ICEDPONE", 100, 1, 0, 2, 1, 1, 2, 400},
    {"thawing: one hit, the gate shut", 110, "ICEBREAKER", 90, 0, 0, 2, 1, 0, 2, 500},
    {"the warrior back", 150, "MERCILESS", 90, 1, 0, 2, 1, 0, 2, 500},
    {"the first block shattered", 200, "MERCILESS", 90, 1, 1, 1, 1, 0, 0, 500},
    {"both shattered and the soul taken", 260, "MERCILESS", 90, 1, 1, 0, 0, 0, 0, 600},
};

TEST(FreezeRangeRun, FreezeThawAndShatterWithTheKillRemains) {
  for (const Moment& m : kRun) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = run_freeze_range(m.frames);
    ASSERT_TRUE(state.is_object()) << "no state dump";
    const auto& g = state["globals"];
    for (const char* form : {"MERCILESS", "ICEDPONE", "ICEBREAKER"})
      EXPECT_EQ(test::count_of(state, form), std::string(form) == m.player ? 1 : 0) << form;
    EXPECT_EQ(g["healthpone"], m.health);
    EXPECT_EQ(g["hurtme"], m.hurtme);
    EXPECT_EQ(g["ptwodead"], m.ptwodead);
    EXPECT_EQ(test::count_of(state, "ICEDENEMY"), m.frozen_enemies);
    EXPECT_EQ(test::count_of(state, "SOULPROP"), m.souls);
    EXPECT_EQ(test::count_of(state, "BLOODGOREPROP"), m.remains);
    EXPECT_EQ(test::count_of(state, "AXEPROPROBJ") + test::count_of(state, "AXEPROPLOBJ"), m.axe_props);
    EXPECT_EQ(state["score"], m.score);
    EXPECT_EQ(test::count_of(state, "TIMETODIE"), 0);
  }
}

// The soul makes for the warrior until the ice takes it, then waits where it
// is for as long as the block stands.
TEST(FreezeRangeRun, TheSoulWaitsWhileTheWarriorIsFrozen) {
  const nlohmann::json early = run_freeze_range(40), late = run_freeze_range(100);
  const nlohmann::json *a = first_of(early, "SOULPROP"), *b = first_of(late, "SOULPROP");
  ASSERT_TRUE(a && b);
  EXPECT_EQ((*a)["x"], (*b)["x"]);
  EXPECT_EQ((*a)["y"], (*b)["y"]);
  EXPECT_LT((*a)["x"].get<double>(), 2900) << "it had set off before";
}

// In the weapon range, far from where the warrior starts, the lane keeps what
// waits for it: the two frozen enemies where they stood and the soul, which
// flies toward the warrior from the start.
TEST(FreezeRangeRun, TheWeaponRangeLaneWaitsForTheWarrior) {
  const nlohmann::json state = test::run_headless({"WEAPONRANGE", "weaponrange_throws.txt", 45});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  std::vector<double> blocks;
  for (const auto& i : state["instances"])
    if (i["type"] == "ICEDENEMY") blocks.push_back(i["x"].get<double>());
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_NEAR(blocks[0], 6900, 8);
  EXPECT_NEAR(blocks[1], 7300, 8);
  const nlohmann::json* soul = first_of(state, "SOULPROP");
  ASSERT_TRUE(soul);
  EXPECT_LT((*soul)["x"].get<double>(), 8900);
  EXPECT_EQ(state["globals"]["ptwodead"], 0);
}

}  // namespace
}  // namespace veldra
