// End to end: the headless game on the roster range fixture with the form
// picked by --set pone=N and one script that walks, throws, slashes, climbs,
// hangs still and drops. Each form of roster A does it all as itself.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

struct RunCase {
  int pone;
  const char* form;
  const char* thrown;
  const char* shoot;  // the sprite through the throw cooldown, facing right
  const char* ready;  // hanging still, facing right
  const char* mark;
};

const RunCase kRuns[] = {
    {2, "UREK", "WEAPONshockerR", "urekshootR", "urekR", "UREKMARKR"},
    {3, "UREKALT", "WEAPONshockerR", "urekshootAltR", "urekAltR", "ALTUREKMARKR"},
    {4, "ARGUS", "WEAPONaxeR", "argusshootR", "argusR", "ARGUSMARKR"},
    {5, "ARGUSALT", "WEAPONaxeR", "argusaltshootR", "argusaltR", "ALTARGUSMARKR"},
    {6, "BLOODGORE", "WEAPONspitR", "bloodgorespitR", "bloodgoreR", "BGOREMARKR"},
    {7, "BLOODGOREALT", "WEAPONspitR", "bloodgorespitAltR", "bloodgoreAltR", "ALTBGOREMARKR"},
    {8, "JOSHUA", "WEAPONgrenaderR", "joshuashootR", "joshuaR", "JOSHUAMARKR"},
    {9, "JOSHUAALT", "WEAPONgrenaderR", "joshuaShootAltR", "joshuaaltR", "ALTJOSHUAMARKR"},
    {10, "MEGALUS", "WEAPONphoenixballR", "megalusR", "megalusaxeR", "MEGALUSMARKR"},
    {11, "MEGALUSALT", "WEAPONshockerR", "megalusshootAltR", "megalusAltR", "ALTMEGALUSMARKR"},
    {12, "DYNAMO", "WEAPONeggsploderR", "dynamoshootR", "dynamoR", "DYNAMOMARKR"},
    {13, "DYNAMOALT", "WEAPONbullet", "dynamoAltShootR", "dynamoAltR", "ALTDYNAMOMARKR"},
    {14, "KEEPER", "WEAPONskullfireR", "keepershootR", "keeperR", "KEEPERMARKR"},
    {15, "KEEPERALT", "WEAPONskullfireR", "keeperAltshootR", "keeperAltR", "ALTKEEPERMARKR"},
    {45, "MERK", "WEAPONsfireR", "mrkshootR", "mrkR", "MERCMARKR"},
};

constexpr double kGround = 800;     // the floor's top: where a form's feet stand
constexpr double kHangY = 664;      // after 17 climbing moves of 8 px up
constexpr double kThrowX = 424.2;   // where the walk of 19 steps of 11.8 px from x 200 stops
constexpr double kZoneX = 577.6;    // 13 more steps, inside the climbing zone

nlohmann::json run(int pone, int frames) {
  const std::string fixtures = VELDRA_FIXTURES;
  return test::run_headless_with("--scene-file " + fixtures + "/scenes/roster_range.tmj --input " + fixtures +
                                     "/inputs/roster_range_moves.txt --set pone=" + std::to_string(pone),
                                 "roster_range_" + std::to_string(pone), frames);
}

const nlohmann::json* instance(const nlohmann::json& state, const std::string& type) {
  for (const auto& i : state["instances"])
    if (i["type"] == type) return &i;
  return nullptr;
}

class RosterARun : public testing::TestWithParam<RunCase> {};

TEST_P(RosterARun, WalksThrowsSlashesClimbsAndDropsAsItself) {
  const RunCase& c = GetParam();
  const nlohmann::json thrown = run(c.pone, 21);
  ASSERT_TRUE(thrown.is_object());
  EXPECT_EQ(thrown["globals"]["pone"], c.pone);
  const nlohmann::json* form = instance(thrown, c.form);
  ASSERT_NE(form, nullptr) << "the body did not become the form";
  EXPECT_NEAR(form->at("x").get<double>(), kThrowX, 1e-9);
  EXPECT_DOUBLE_EQ(form->at("y").get<double>(), kGround);
  EXPECT_EQ(form->at("sprite"), c.shoot);
  EXPECT_EQ(test::count_of(thrown, c.thrown), 1);

  const nlohmann::json hanging = run(c.pone, 95);
  form = instance(hanging, c.form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(hanging["globals"]["hanged"], 1);
  EXPECT_NEAR(form->at("x").get<double>(), kZoneX, 1e-9);
  EXPECT_DOUBLE_EQ(form->at("y").get<double>(), kHangY);
  EXPECT_EQ(form->at("sprite"), c.ready);

  const nlohmann::json landed = run(c.pone, 140);
  form = instance(landed, c.form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(landed["globals"]["hanged"], 0);
  EXPECT_EQ(landed["globals"]["okswing"], 1);
  EXPECT_DOUBLE_EQ(form->at("y").get<double>(), kGround);
  EXPECT_EQ(test::count_of(landed, c.mark), 1) << "the slash's mark stays where the slash began";
  const nlohmann::json* mark = instance(landed, c.mark);
  ASSERT_NE(mark, nullptr);
  EXPECT_NEAR(mark->at("x").get<double>(), kThrowX, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, RosterARun, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.form); });

}  // namespace
}  // namespace veldra
