// End to end: the headless game on the development range of the phoenix
// powers with a recorded walk. The two thunders act by the start; the warrior
// stops in each power's trigger, and the run is stopped at several moments.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

constexpr const char* kInput = "powerrange_walk.txt";

int count(const std::map<std::string, int>& n, const std::string& type) {
  auto it = n.find(type);
  return it == n.end() ? 0 : it->second;
}

// The powers' triggers still waiting: those left of the lane of the weapons
// without a thrower, which starts at x 6000.
int triggers_left(const nlohmann::json& state) {
  int k = 0;
  for (const auto& i : state["instances"]) {
    const std::string type = i["type"];
    k += type.ends_with("TRIGGER") && i["x"].get<double>() < 6000;
  }
  return k;
}

TEST(AppPowerRangeRun, TheThundersClearTheirLanesAndPassOverTheRest) {
  const nlohmann::json state = test::run_headless({"POWERRANGE", kInput, 20});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  const auto n = test::type_counts(state);
  // The druid (first thunder), the black tarmon (second thunder, three
  // steps) and the skeleton elephant (its large kind's third count ends the
  // first thunder; the barrel's explosions take it): 100 each, and the wall
  // goes for nothing.
  EXPECT_EQ(state["score"], 400);
  for (const char* gone : {"DARKDRUIDOBJ", "OILDEBARREL", "TARMON", "BLACKTARMON", "ENEMYWALL", "PHOENIXPOWERthunder",
                           "TWOPHOENIXPOWERthunder"})
    EXPECT_EQ(count(n, gone), 0) << gone;
  for (const char* stays : {"EMWARRIOR", "MOONDINO"}) EXPECT_EQ(count(n, stays), 1) << stays;
  EXPECT_EQ(count(n, "POINTSUP"), 2) << "the druid's and the black tarmon's burnt remains";
  EXPECT_EQ(state["globals"]["hurtbigenemy"], 0);
  EXPECT_EQ(triggers_left(state), 8);
}

struct Moment {
  const char* what;
  int frames;
  const char* power;  // made by now
  int quakes;
  const char* shot;   // and its shots in the scene
  int shots;
  int triggers;
};

constexpr Moment kMoments[] = {
    {"the blast", 112, "PHOENIXPOWERblast", 1, "SUPERPOWERphoenixR", 1, 7},
    {"the blast's shake over", 171, "PHOENIXPOWERblast", 0, "EXPLODETOENEMY", 0, 7},
    {"the rapture", 180, "PHOENIXPOWERrapture", 0, "SUPERWEAPONbeam", 7, 6},
    {"the uprising", 240, "PHOENIXPOWERuprising", 1, "WEAPONPhoenixup", 7, 5},
    {"the great phoenix", 310, "PHOENIXPOWERphoenixlg", 1, "WEAPONphoenixlg", 1, 4},
    {"the player-two blast, with no explosion", 370, "TWOPHOENIXPOWERblast", 1, "EXPLODETOENEMY", 0, 3},
    {"the player-two uprising", 500, "TWOPHOENIXPOWERuprising", 1, "WEAPONPhoenixup", 7, 1},
};

TEST(AppPowerRangeRun, EachTriggerMakesItsPowerInTurn) {
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = test::run_headless({"POWERRANGE", kInput, m.frames});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    const auto n = test::type_counts(state);
    EXPECT_EQ(count(n, m.power), 1);
    EXPECT_EQ(count(n, "CONTROLQUAKE"), m.quakes);
    EXPECT_EQ(count(n, m.shot), m.shots);
    EXPECT_EQ(triggers_left(state), m.triggers);
  }
}

TEST(AppPowerRangeRun, AtTheEndSixPowersStayAndNothingShakes) {
  const nlohmann::json state = test::run_headless({"POWERRANGE", kInput, 640});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  const auto n = test::type_counts(state);
  for (const char* stays : {"PHOENIXPOWERblast", "PHOENIXPOWERrapture", "PHOENIXPOWERuprising", "TWOPHOENIXPOWERblast",
                            "TWOPHONIXPOWERrapture", "TWOPHOENIXPOWERuprising"})
    EXPECT_EQ(count(n, stays), 1) << stays;
  for (const char* gone : {"PHOENIXPOWERphoenixlg", "TWOPHOENIXPOWERphoenixlg", "CONTROLQUAKE", "WEAPONphoenixlg",
                           "SUPERWEAPONbeam", "WEAPONPhoenixup"})
    EXPECT_EQ(count(n, gone), 0) << gone;
  EXPECT_EQ(triggers_left(state), 0);
  EXPECT_EQ(state["globals"]["healthpone"], 100);
  EXPECT_EQ(state["score"], 1000);
}

}  // namespace
}  // namespace veldra
