// End to end: the headless game with the form picked by --set pone=N. On the
// roster range fixture with the roster's one script (walk, throw, slash,
// climb, hang still, drop) each form of indexes 2 to 45 does it all as
// itself; on the first stage each form of roster B starts the raft over the
// red river and rides it, slashing on it, to the far bank.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "roster_cases.hpp"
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
  const char* slash;  // the slash form facing right, where the raft run checks it
};

// GARGANTUAN throws in its stand; GHOSTMAN hangs in its stand, having no climb sprite.
const RunCase kRuns[] = {
    {2, "UREK", "WEAPONshockerR", "urekshootR", "urekR", "UREKMARKR", nullptr},
    {3, "UREKALT", "WEAPONshockerR", "urekshootAltR", "urekAltR", "ALTUREKMARKR", nullptr},
    {4, "ARGUS", "WEAPONaxeR", "argusshootR", "argusR", "ARGUSMARKR", nullptr},
    {5, "ARGUSALT", "WEAPONaxeR", "argusaltshootR", "argusaltR", "ALTARGUSMARKR", nullptr},
    {6, "BLOODGORE", "WEAPONspitR", "bloodgorespitR", "bloodgoreR", "BGOREMARKR", nullptr},
    {7, "BLOODGOREALT", "WEAPONspitR", "bloodgorespitAltR", "bloodgoreAltR", "ALTBGOREMARKR", nullptr},
    {8, "JOSHUA", "WEAPONgrenaderR", "joshuashootR", "joshuaR", "JOSHUAMARKR", nullptr},
    {9, "JOSHUAALT", "WEAPONgrenaderR", "joshuaShootAltR", "joshuaaltR", "ALTJOSHUAMARKR", nullptr},
    {10, "MEGALUS", "WEAPONphoenixballR", "megalusR", "megalusaxeR", "MEGALUSMARKR", nullptr},
    {11, "MEGALUSALT", "WEAPONshockerR", "megalusshootAltR", "megalusAltR", "ALTMEGALUSMARKR", nullptr},
    {12, "DYNAMO", "WEAPONeggsploderR", "dynamoshootR", "dynamoR", "DYNAMOMARKR", nullptr},
    {13, "DYNAMOALT", "WEAPONbullet", "dynamoAltShootR", "dynamoAltR", "ALTDYNAMOMARKR", nullptr},
    {14, "KEEPER", "WEAPONskullfireR", "keepershootR", "keeperR", "KEEPERMARKR", nullptr},
    {15, "KEEPERALT", "WEAPONskullfireR", "keeperAltshootR", "keeperAltR", "ALTKEEPERMARKR", nullptr},
    {16, "RAVENFELL", "WEAPONfireR", "rvshootR", "rvR", "RAVENFELMARKR", "RAVENFELLSLASHR"},
    {17, "RAVENFELLALT", "WEAPONfireR", "rvshootAltR", "rvrRalt", "RAVENFELLALTMARKR", "RAVENFELLSLASHALTR"},
    {18, "HEADHUNTER", "WEAPONboneR", "headhuntershootR", "headhunterR", "HHUNTERMARKR", "HEADHUNTERSLASHR"},
    {19, "HEADHUNTERALT", "WEAPONbullet", "headhunteraltshootR", "headhunterAltR", "HEADHUNTERALTMARKERR", "HEADHUNTERALTSLASHR"},
    {20, "WATERANGEL", "WEAPONhandR", "wangelswingR", "wangelR", "WANGELMARKR", "WATERANGELSLASHR"},
    {21, "WATERANGELALT", "WEAPONhandR", "wangelaltswingR", "wangelAltR", "WANGELALTMARKR", "WATERANGELALTSLASHR"},
    {22, "SENTRY", "WEAPONlazerR", "sentryshootR", "sentryR", "SENTRYSWORDMARKERR", "SENTRYSLASHR"},
    {23, "SENTRYALT", "WEAPONlazerR", "sentryaltswingR", "sentryaltR", "SENTRYALTMARKERR", "SENTRYALTSLASHR"},
    {24, "EMERALDKING", "WEAPONskullfireR", "emeraldshootR", "emeraldR", "EMERALDKINGMARKR", "EMERALDSLASHR"},
    {25, "EMERALDALTKING", "WEAPONskullfireR", "emeraldaltshootR", "emeraldRAlt", "EMERALDKINGALTMARKR", "EMERALDALTSLASHR"},
    {26, "SENORELOTE", "WEAPONbullet", "eloteshootR", "eloteR", "SELOTEMARKR", "SENORELOTESLASHR"},
    {27, "SENORELOTEALT", "WEAPONbullet", "eloteswingaltR", "eloteRAlt", "SELOTEALTMARKR", "SENORELOTEALTSLASHR"},
    {28, "DONVINCHI", "WEAPONpizzathrow", "donvinchiswingR", "donvinchiR", "VINCHIMARKR", "DONVINCHISLASHR"},
    {29, "DONVINCHIALT", "WEAPONpizzathrow", "donvinchiswingaltR", "donvinchiAltR", "VINCHIALTMARKR", "DONVINCHIALTSLASHR"},
    {30, "AREOS", "WEAPONphoenixstarbirdR", "croninswingR", "croninR", "CRONINMARKR", nullptr},
    {31, "AREOSALT", "WEAPONphoenixstarbirdR", "croninswingAltR", "croninAltR", "CRONINALTMARKR", nullptr},
    {32, "GHOSTMAN", "WEAPONskullfireR", "ghostmanshootR", "ghostmanR", "GHOSTMANMARKR", nullptr},
    {33, "GHOSTMANALT", "WEAPONskullfireR", "ghostmanshootAltR", "ghostmanAltR", "GHOSTMANALTMARKR", nullptr},
    {34, "GARGANTUAN", "WEAPONhammerR", "gargantuanR", "gargantuanR", "GARGANTUANMARKR", nullptr},
    {35, "GARGANTUANALT", "WEAPONharpoonR", "gargantuanaltswingR", "gargantuanaltR", "GARGANTUANALTMARKR", nullptr},
    {36, "DIADEM", "WEAPONharpoonR", "diademaltshootR", "diademR", "DIADEMMARKR", nullptr},
    {37, "DIADEMALT", "WEAPONphoenixballR", "diademaltswingR", "diademaltR", "DIADEMALTMARKR", nullptr},
    {38, "BLACKSTAR", "WEAPONtelekinises", "blackstarshootR", "blackstarR", "BLACKSTARMARKR", nullptr},
    {39, "BLACKSTARALT", "WEAPONtelekinises", "blackstaraltshootR", "blackstaraltR", "BLACKSTARALTMARKR", nullptr},
    {40, "MAGDELYN", "WEAPONharpoonR", "magdelynshootR", "magdelynR", "MAGDELYNMARKR", nullptr},
    {41, "MAGDELYNALT", "WEAPONharpoonR", "magdelynaltshootR", "magdelynaltR", "MAGDELYNMARKALTR", nullptr},
    {42, "CHARLIE", "WEAPONbullet", "charlieshootR", "charlieR", "CHARLIEHAMMERMARKER", nullptr},
    {43, "CHARLIEALT", "WEAPONbullet", "charlieShootAltR", "charlieAltR", "CHARLIEHAMMERMARKER", nullptr},
    {44, "DRACULADRAGON", "WEAPONskullfireR", "draculaaltshootR", "draculaaltR", "DRACULAALTMARK", nullptr},
    {45, "MERK", "WEAPONsfireR", "mrkshootR", "mrkR", "MERCMARKR", nullptr},
};

constexpr double kGround = 800;    // the floor's top: where a form's feet stand
constexpr double kHangY = 664;     // after 17 climbing moves of 8 px up
constexpr double kThrowX = 424.2;  // where the walk of 19 steps of 11.8 px from x 200 stops
constexpr double kZoneX = 577.6;   // 13 more steps, inside the climbing zone

const nlohmann::json* first_of(const nlohmann::json& state, const std::string& type) {
  for (const auto& i : state["instances"])
    if (i["type"] == type) return &i;
  return nullptr;
}

nlohmann::json range_run(int pone, int frames) {
  const std::string fixtures = VELDRA_FIXTURES;
  return test::run_headless_with("--scene-file " + fixtures + "/scenes/roster_range.tmj --input " + fixtures +
                                     "/inputs/roster_range_moves.txt --set pone=" + std::to_string(pone),
                                 "roster_range_" + std::to_string(pone), frames);
}

nlohmann::json raft_run(int pone, int frames) {
  const std::string input = std::string(VELDRA_FIXTURES) + "/inputs/warhammerone_raft_slash.txt";
  return test::run_headless_with("--scene WARHAMMERONE --input " + input + " --set pone=" + std::to_string(pone),
                                 "roster_raft_" + std::to_string(pone), frames);
}

class RosterRun : public testing::TestWithParam<RunCase> {};

TEST_P(RosterRun, WalksThrowsSlashesClimbsAndDropsAsItself) {
  const RunCase& c = GetParam();
  const nlohmann::json thrown = range_run(c.pone, 21);
  ASSERT_TRUE(thrown.is_object());
  EXPECT_EQ(thrown["globals"]["pone"], c.pone);
  const nlohmann::json* form = first_of(thrown, c.form);
  ASSERT_NE(form, nullptr) << "the body did not become the form";
  EXPECT_NEAR(form->at("x").get<double>(), kThrowX, 1e-9);
  EXPECT_DOUBLE_EQ(form->at("y").get<double>(), kGround);
  EXPECT_EQ(form->at("sprite"), c.shoot);
  EXPECT_EQ(test::count_of(thrown, c.thrown), 1);

  const nlohmann::json hanging = range_run(c.pone, 95);
  form = first_of(hanging, c.form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(hanging["globals"]["hanged"], 1);
  EXPECT_NEAR(form->at("x").get<double>(), kZoneX, 1e-9);
  EXPECT_DOUBLE_EQ(form->at("y").get<double>(), kHangY);
  EXPECT_EQ(form->at("sprite"), c.ready);

  const nlohmann::json landed = range_run(c.pone, 140);
  form = first_of(landed, c.form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(landed["globals"]["hanged"], 0);
  EXPECT_EQ(landed["globals"]["okswing"], 1);
  EXPECT_DOUBLE_EQ(form->at("y").get<double>(), kGround);
  const nlohmann::json* mark = first_of(landed, c.mark);
  ASSERT_NE(mark, nullptr) << "the slash's mark stays where the slash began";
  EXPECT_EQ(test::count_of(landed, c.mark), 1);
  EXPECT_NEAR(mark->at("x").get<double>(), kThrowX, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, RosterRun, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.form); });

class RosterRaftRun : public testing::TestWithParam<RunCase> {};

// The raft stands at x 2600 until a warrior touches it; the slash on it
// keeps to its top (2 px in), and the form walks off on the far bank.
TEST_P(RosterRaftRun, StartsAndRidesTheRaftOfTheFirstStage) {
  const RunCase& c = GetParam();
  ASSERT_NE(c.slash, nullptr);
  const nlohmann::json riding = raft_run(c.pone, 428);
  ASSERT_TRUE(riding.is_object());
  const nlohmann::json* slash = first_of(riding, c.slash);
  ASSERT_NE(slash, nullptr) << "slashing on the raft";
  EXPECT_DOUBLE_EQ(slash->at("y").get<double>(), 602);
  const nlohmann::json* raft = first_of(riding, "RIVERMOVINGFLOOR");
  ASSERT_NE(raft, nullptr);
  EXPECT_EQ(raft->at("hspeed").get<double>(), 6);
  EXPECT_GT(raft->at("x").get<double>(), 2600);

  const nlohmann::json across = raft_run(c.pone, 470);
  const nlohmann::json* form = first_of(across, c.form);
  ASSERT_NE(form, nullptr);
  EXPECT_DOUBLE_EQ(form->at("y").get<double>(), 608) << "on the far bank";
  EXPECT_EQ(across["globals"]["ponelives"], 6);  // 5 and the extra life on the way
  EXPECT_EQ(across["globals"]["healthpone"], 100);
}

INSTANTIATE_TEST_SUITE_P(RosterB, RosterRaftRun, testing::ValuesIn(test::indexes(kRuns, 16, 29)),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.form); });

}  // namespace
}  // namespace veldra
