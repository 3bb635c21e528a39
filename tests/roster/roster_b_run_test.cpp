// End to end: the headless game with the form picked by --set pone=N. On the
// roster range fixture with the roster's one script (walk, throw, slash,
// climb, hang still, drop) each form of roster B does it all as itself; on
// the first stage each starts the raft over the red river and rides it,
// slashing on it, to the far bank.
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
  const char* slash;  // the slash form facing right
};

const RunCase kRuns[] = {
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

class RosterBRun : public testing::TestWithParam<RunCase> {
 protected:
  nlohmann::json on_stage(int frames) const {
    const std::string input = std::string(VELDRA_FIXTURES) + "/inputs/warhammerone_raft_slash.txt";
    const int pone = GetParam().pone;
    return test::run_headless_with("--scene WARHAMMERONE --input " + input + " --set pone=" + std::to_string(pone),
                                   "roster_b_raft_" + std::to_string(pone), frames);
  }
  nlohmann::json run(int frames) const {
    const std::string fixtures = VELDRA_FIXTURES;
    const int pone = GetParam().pone;
    return test::run_headless_with("--scene-file " + fixtures + "/scenes/roster_range.tmj --input " + fixtures +
                                       "/inputs/roster_range_moves.txt --set pone=" + std::to_string(pone),
                                   "roster_b_range_" + std::to_string(pone), frames);
  }
};

TEST_P(RosterBRun, WalksThrowsSlashesClimbsAndDropsAsItself) {
  const RunCase& c = GetParam();
  const nlohmann::json thrown = run(21);
  ASSERT_TRUE(thrown.is_object());
  EXPECT_EQ(thrown["globals"]["pone"], c.pone);
  const nlohmann::json* form = first_of(thrown, c.form);
  ASSERT_NE(form, nullptr) << "the body did not become the form";
  EXPECT_NEAR(form->at("x").get<double>(), kThrowX, 1e-9);
  EXPECT_DOUBLE_EQ(form->at("y").get<double>(), kGround);
  EXPECT_EQ(form->at("sprite"), c.shoot);
  EXPECT_EQ(test::count_of(thrown, c.thrown), 1);

  const nlohmann::json hanging = run(95);
  form = first_of(hanging, c.form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(hanging["globals"]["hanged"], 1);
  EXPECT_NEAR(form->at("x").get<double>(), kZoneX, 1e-9);
  EXPECT_DOUBLE_EQ(form->at("y").get<double>(), kHangY);
  EXPECT_EQ(form->at("sprite"), c.ready);

  const nlohmann::json landed = run(140);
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

// The raft stands at x 2600 until a warrior touches it; the slash on it
// keeps to its top (2 px in), and the form walks off on the far bank.
TEST_P(RosterBRun, StartsAndRidesTheRaftOfTheFirstStage) {
  const RunCase& c = GetParam();
  const nlohmann::json riding = on_stage(428);
  ASSERT_TRUE(riding.is_object());
  const nlohmann::json* slash = first_of(riding, c.slash);
  ASSERT_NE(slash, nullptr) << "slashing on the raft";
  EXPECT_DOUBLE_EQ(slash->at("y").get<double>(), 602);
  const nlohmann::json* raft = first_of(riding, "RIVERMOVINGFLOOR");
  ASSERT_NE(raft, nullptr);
  EXPECT_EQ(raft->at("hspeed").get<double>(), 6);
  EXPECT_GT(raft->at("x").get<double>(), 2600);

  const nlohmann::json across = on_stage(470);
  const nlohmann::json* form = first_of(across, c.form);
  ASSERT_NE(form, nullptr);
  EXPECT_DOUBLE_EQ(form->at("y").get<double>(), 608) << "on the far bank";
  EXPECT_EQ(across["globals"]["ponelives"], 6);  // 5 and the extra life on the way
  EXPECT_EQ(across["globals"]["healthpone"], 100);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, RosterBRun, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.form); });

}  // namespace
}  // namespace veldra
