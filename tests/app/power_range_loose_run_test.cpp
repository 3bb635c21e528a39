// End to end: the headless game walks POWERRANGE on through the lane of the
// weapons without a thrower, x 6000 to 9000, with a recorded input, stopped
// as it reaches the lane, past the mines and at the lane's end.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

constexpr const char* kInput = "powerrange_loose_walk.txt";
constexpr double kLaneLeft = 6000;

struct Lane {
  long long score;
  double okdetonate, okdetonatetwo;
  std::map<std::string, int> in_lane;  // instances of these types at x 6000 or more
  int triggers;
};

Lane lane_at(int frames) {
  const nlohmann::json state = test::run_headless({"POWERRANGE", kInput, frames});
  EXPECT_TRUE(state.is_object()) << "no state dump";
  Lane l{state["score"], state["globals"]["okdetonate"], state["globals"]["okdetonatetwo"], {}, 0};
  EXPECT_EQ(state["globals"]["healthpone"], 100) << "nothing in the lane hurts the warrior";
  for (const auto& i : state["instances"]) {
    const std::string type = i["type"];
    if (i["x"].get<double>() >= kLaneLeft) ++l.in_lane[type];
    l.triggers += type.ends_with("TRIGGER");
  }
  return l;
}

int count(const Lane& l, const std::string& type) {
  auto it = l.in_lane.find(type);
  return it == l.in_lane.end() ? 0 : it->second;
}

TEST(AppPowerRangeLooseRun, EachWeaponOfTheLaneComesIntoPlayAndDoesItsWork) {
  // At the lane's edge: the thirty triggers wait, the six walkers stand.
  const Lane before = lane_at(480);
  EXPECT_EQ(before.triggers, 30);
  EXPECT_EQ(count(before, "GROSS"), 2);
  EXPECT_EQ(count(before, "BLACKBONE"), 2);
  EXPECT_EQ(count(before, "SLAVEMONSTER"), 2);

  // Past the mines: the straight shots have killed the three ledge walkers,
  // the first mine has gone off at the ghost-kind walker beside it, the
  // second lies beside the small-kind one; the bombs lie unarmed.
  const Lane mines = lane_at(700);
  EXPECT_EQ(mines.score - before.score, 400);
  EXPECT_EQ(count(mines, "BLACKBONE"), 0);
  EXPECT_EQ(count(mines, "GROSS"), 1);
  EXPECT_EQ(count(mines, "SLAVEMONSTER"), 1);
  EXPECT_EQ(count(mines, "WEAPONproximityR"), 1);
  EXPECT_EQ(count(mines, "WEAPONdetonateRplayerone"), 2);
  EXPECT_EQ(count(mines, "WEAPONdetonateRplayertwo"), 1);
  EXPECT_EQ(mines.okdetonate, 0);
  EXPECT_EQ(mines.okdetonatetwo, 0);

  // At the lane's end: the left reaper has killed the walker in its pen for
  // 100; both flags are armed and nothing has detonated a bomb (no joystick);
  // each egg gave four spiders; the beam flies on; every trigger has fired.
  const Lane end = lane_at(800);
  EXPECT_EQ(end.score - before.score, 500);
  EXPECT_EQ(count(end, "SLAVEMONSTER"), 0);
  EXPECT_EQ(count(end, "GROSS"), 1);
  EXPECT_EQ(end.okdetonate, 1);
  EXPECT_EQ(end.okdetonatetwo, 1);
  EXPECT_EQ(count(end, "WEAPONspidysR"), 4);
  EXPECT_EQ(count(end, "WEAPONspidysL"), 4);
  EXPECT_EQ(count(end, "WEAPONULTRA"), 1);
  EXPECT_EQ(count(end, "EXPLODETOENEMY"), 0);
  EXPECT_EQ(end.triggers, 0);
}

}  // namespace
}  // namespace veldra
