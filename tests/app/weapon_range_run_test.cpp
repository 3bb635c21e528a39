// End to end: the real headless game on the weapon range with a recorded
// input. Every thrown weapon is placed flying; the shots stopped by the big
// walker kill it at its third hit, the first left shot kills the ghost
// walker; by step 45 every weapon is gone. The warrior then walks to the
// druid and holds the throw: a ball every 20 steps, the first a kill.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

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

}  // namespace
}  // namespace veldra
