// End to end: the headless game on the freeze range fixture with a recorded
// input. An ice ball freezes the standing warrior, the block thaws at the
// cost of one hit, and the warrior walks right through two frozen enemies,
// shattering both; the kill remains play out around it. One input, stopped
// at several frames.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/freeze_moment.hpp"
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

// The vanishing kill (200) and the two freezes (100 each) score at the first
// step, the walking remains' burst at step 80, the soul when it reaches the
// warrior. The block forms near frame 26 and thaws from frame 107 to 112; the
// walk starts at 115, meets the blocks near frames 184 and 218 and the soul
// soon after. The stuck axes go once the walk takes them out of view 0.
constexpr test::FreezeMoment kRun[] = {
    {"frozen by the ice ball", 60, "ICEDPONE", 100, 1, 0, 2, 1, 1, 2, 400},
    {"thawing: one hit, the gate shut", 110, "ICEBREAKER", 90, 0, 0, 2, 1, 0, 2, 500},
    {"the warrior back", 150, "MERCILESS", 90, 1, 0, 2, 1, 0, 2, 500},
    {"the first block shattered", 200, "MERCILESS", 90, 1, 1, 1, 1, 0, 0, 500},
    {"both shattered and the soul taken", 260, "MERCILESS", 90, 1, 1, 0, 0, 0, 0, 600},
};

TEST(FreezeRangeRun, FreezeThawAndShatterWithTheKillRemains) {
  for (const test::FreezeMoment& m : kRun) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = run_freeze_range(m.frames);
    ASSERT_TRUE(state.is_object()) << "no state dump";
    test::expect_freeze_moment(state, m, 0);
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

}  // namespace
}  // namespace veldra
