// End to end: the real headless game on the weapon range with a recorded
// input. Every thrown weapon is placed flying; the shots stopped by the big
// walker kill it at its third hit, the first left shot kills the ghost
// walker; by step 45 every weapon is gone. The warrior then walks to the
// druid and holds the throw: a ball every 20 steps, the first a kill. Then
// it walks into the freezing lane, where development triggers make the ice
// shot that freezes it, the axes, the walking remains and the vanishing kill
// in view; after the thaw it shatters the two frozen enemies and takes the soul.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/freeze_moment.hpp"
#include "support/headless_run.hpp"
#include "weapons/thrown_rows.hpp"

namespace veldra {
namespace {

constexpr const char* kInput = "weaponrange_throws.txt";
// The freezing lane's two enemies frozen at the first step, 100 each.
constexpr long long kLaneScore = 200;

nlohmann::json range_at(int frames) { return test::run_headless({"WEAPONRANGE", kInput, frames}); }

int thrown_left(const nlohmann::json& state) {
  int n = 0;
  for (const ThrownRow& r : thrown_rows()) n += test::count_of(state, std::string(r.name));
  return n;
}

double warrior_x(const nlohmann::json& state) {
  for (const auto& i : state["instances"])
    if (i["type"] == "MERCILESS") return i["x"].get<double>();
  return -1;
}

bool heard(const nlohmann::json& state, const std::string& sound) {
  for (const auto& s : state["sounds"])
    if (s["name"] == sound) return true;
  return false;
}

TEST(WeaponRangeRun, EveryThrownWeaponFliesAtTheStart) {
  const nlohmann::json state = range_at(1);
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], "WEAPONRANGE");
  for (const ThrownRow& r : thrown_rows()) EXPECT_GE(test::count_of(state, std::string(r.name)), 1) << r.name;
  EXPECT_EQ(state["score"], kLaneScore);
}

struct Moment {
  const char* what;
  int frames;
  long long score;
  int thrown;  // thrown weapons of the table still in the scene
  int big, ghost, druid;
  double x_min, x_max;  // the warrior
};

constexpr Moment kMoments[] = {
    {"the range played out but for the spheres", 25, 200, 2, 0, 0, 1, 60, 60},
    {"every weapon gone", 45, 200, 0, 0, 0, 1, 60, 60},
    {"walked up to the druid, the first ball in flight", 100, 200, 1, 0, 0, 1, 520, 540},
    {"the druid killed", 110, 300, 0, 0, 0, 0, 520, 540},
    {"the third ball in flight", 140, 300, 1, 0, 0, 0, 520, 540},
    {"all gone", 160, 300, 0, 0, 0, 0, 520, 540},
};

TEST(WeaponRangeRun, TheRangePlaysOutAndTheWarriorsThrowsKill) {
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = range_at(m.frames);
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["score"], m.score + kLaneScore);
    EXPECT_EQ(thrown_left(state), m.thrown);
    EXPECT_EQ(test::count_of(state, "FATGREENHELL"), m.big);
    EXPECT_EQ(test::count_of(state, "BLACKBONE"), m.ghost);
    EXPECT_EQ(test::count_of(state, "DARKDRUIDOBJ"), m.druid);
    EXPECT_EQ(state["globals"]["healthpone"], 100);
    EXPECT_GE(warrior_x(state), m.x_min);
    EXPECT_LE(warrior_x(state), m.x_max);
  }
}

// The held button throws at its first step and every 20 steps after, never between.
TEST(WeaponRangeRun, AHeldThrowThrowsEveryTwentySteps) {
  for (int frame : {95, 105, 114, 115, 116, 135}) {
    const nlohmann::json state = range_at(frame);
    ASSERT_TRUE(state.is_object()) << frame;
    EXPECT_EQ(heard(state, "LAZER"), frame == 95 || frame == 115 || frame == 135) << frame;
  }
}

// --- the freezing lane, x 6000-9000 ---

constexpr double kLaneLeft = 6000;

int in_lane(const nlohmann::json& state, const std::string& type) { return test::count_from(state, type, kLaneLeft); }

int lane_triggers_left(const nlohmann::json& state) {
  int n = 0;
  for (const auto& i : state["instances"]) n += i["type"].get<std::string>().ends_with("TRIGGER");
  return n;
}

// Far from where the warrior starts, the lane waits for it: the two enemies
// frozen at the first step hang where they stood, and everything else waits
// unmade in its trigger.
TEST(WeaponRangeRun, TheFreezingLaneWaitsForTheWarrior) {
  const nlohmann::json state = range_at(45);
  ASSERT_TRUE(state.is_object()) << "no state dump";
  std::vector<double> blocks;
  for (const auto& i : state["instances"])
    if (i["type"] == "ICEDENEMY") blocks.push_back(i["x"].get<double>());
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_NEAR(blocks[0], 6900, 8);
  EXPECT_NEAR(blocks[1], 7300, 8);
  EXPECT_EQ(lane_triggers_left(state), 6);
  for (const char* unmade : {"SOULPROP", "BLOODGOREPROP", "ICEBALLSPTEN", "WEAPONaxeR", "WEAPONaxeL", "AXEPROPROBJ",
                             "AXEPROPLOBJ"})
    EXPECT_EQ(in_lane(state, unmade), 0) << unmade;
  EXPECT_EQ(test::count_of(state, "SLAVEMONSTER"), 1) << "the walker penned on the ledge";
  EXPECT_EQ(state["globals"]["ptwodead"], 0);
}

struct LaneMoment {
  test::FreezeMoment freeze;
  int triggers;  // the lane's triggers still waiting
};

// Before the lane: 500 (the range's kills and the two freezes). The
// vanishing kill scores 200 as the warrior walks in, the walking remains'
// burst 100 at their step 80, the soul 100 when it reaches the warrior. The
// block forms at frame 667 and thaws until 753, the warrior back at 754; the
// walk on meets the blocks near frames 800 and 836, and the soul is made near
// frame 854.
constexpr LaneMoment kLane[] = {
    {{"frozen by the ice shot, the right axe stuck", 676, "ICEDPONE", 100, 1, 0, 2, 0, 1, 1, 700}, 1},
    {{"frozen, both axes stuck, the remains walking", 716, "ICEDPONE", 100, 1, 0, 2, 0, 1, 2, 700}, 1},
    {{"thawing: one hit, the gate shut", 750, "ICEBREAKER", 90, 0, 0, 2, 0, 0, 2, 800}, 1},
    {{"the warrior back", 776, "MERCILESS", 90, 1, 0, 2, 0, 0, 2, 800}, 1},
    {{"the first block shattered", 816, "MERCILESS", 90, 1, 1, 1, 0, 0, 0, 800}, 1},
    {{"both shattered, the soul on its way", 866, "MERCILESS", 90, 1, 1, 0, 1, 0, 0, 800}, 0},
    {{"the soul taken", 916, "MERCILESS", 90, 1, 1, 0, 0, 0, 0, 900}, 0},
};

TEST(WeaponRangeRun, TheWalkedLaneFreezesThawsAndShatters) {
  for (const LaneMoment& m : kLane) {
    SCOPED_TRACE(m.freeze.what);
    const nlohmann::json state = range_at(m.freeze.frames);
    ASSERT_TRUE(state.is_object()) << "no state dump";
    test::expect_freeze_moment(state, m.freeze, kLaneLeft);
    EXPECT_EQ(lane_triggers_left(state), m.triggers);
    EXPECT_EQ(test::count_of(state, "SLAVEMONSTER"), 0) << "the vanishing kill";
  }
}

}  // namespace
}  // namespace veldra
