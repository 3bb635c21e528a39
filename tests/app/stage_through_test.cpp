// End to end over the stages: each stage's recorded walk (written by the
// stage kit beside the scene) reaches its exit, and every stage with a
// checkpoint starts a warrior who died past its flag safely on that point.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "player/checkpoint.hpp"
#include "support/headless_run.hpp"

namespace veldra {
namespace {

using test::run_headless;
using test::run_headless_with;

struct Through {
  const char* scene;
  int frames;        // the step the walk is through the exit
  const char* flag;  // the unlock flag the exit sets, if any
  const char* next;  // the scene the exit leads to
  const char* walk = "through";  // the recorded walk: <scene>_<walk>.txt
};

constexpr Through kStages[] = {
    {"WARHAMMERTHREE", 1160, "towarhammerboss", "LANDSOFVELDRA"},
    {"DARKSOULSONE", 840, "toforesttwo", "LANDSOFVELDRA"},
    {"DARKSOULSTWO", 870, "toforestthree", "LANDSOFVELDRA"},
    {"DARKSOULSTHREE", 1380, "toforestthreea", "LANDSOFVELDRA"},
    {"SANDSOFVELDRAONE", 1070, "tosandstwo", "LANDSOFVELDRA"},
    {"SANDSOFVELDRATWO", 1950, "tosandsthree", "LANDSOFVELDRA"},
    {"SANDSOFVELDRATHREE", 1410, "tosandsboss", "LANDSOFVELDRA"},
    {"SANDTOMBSOFKAHONE", 880, "tosandtombtwo", "LANDSOFVELDRA"},
    {"SANDTOMBSOFKAHTWO", 1020, "tosandtombthree", "LANDSOFVELDRA"},
    {"SANDTOMBSOFKAHTHREE", 1150, "tosandtombboss", "LANDSOFVELDRA"},
    {"INDUSTRIALLIGHTONE", 940, "tofierytwo", "LANDSOFVELDRA"},
    {"INDUSTRIALLIGHTTWO", 940, "tofierythree", "LANDSOFVELDRA"},
    {"INDUSTRIALLIGHTTHREE", 1080, "tofieryboss", "LANDSOFVELDRA"},
    {"DARKWATERONE", 670, "tosandsone", "LANDSOFVELDRA"},
    {"DARKWATERTWO", 670, "todarkwatersboss", "LANDSOFVELDRA"},
    {"DARKWATERTHREE", 870, nullptr, "LANDSOFVELDRA"},  // the bonus way opens nothing
    {"RIVEROFDEATHONE", 812, nullptr, "RIVERCUTSCENEB"},  // the landing's scene, on to the second stage
    {"RIVEROFDEATHTWO", 1410, "toriverthree", "LANDSOFVELDRA"},
    {"RIVEROFDEATHTHREE", 1410, "toriverthreea", "LANDSOFVELDRA"},
    {"ROTTENUNDERGROUNDONE", 1030, "togroundtwo", "LANDSOFVELDRA"},
    {"ROTTENUNDERGROUNDTWO", 1140, "togroundthree", "LANDSOFVELDRA"},
    {"ROTTENUNDERGROUNDTHREE", 1030, "togroundboss", "LANDSOFVELDRA"},
    {"STONEHEIGHTSONE", 1460, "toheightstwo", "LANDSOFVELDRA"},
    {"STONEHEIGHTSTWO", 1460, "toheightsthree", "LANDSOFVELDRA"},
    {"STONEHEIGHTSTHREE", 1515, "toheightsboss", "LANDSOFVELDRA"},
    {"EMERALDSTONESONE", 1410, "toemeraldtwo", "LANDSOFVELDRA"},
    {"EMERALDSTONESTWO", 1950, "toemeraldthree", "LANDSOFVELDRA"},
    {"EMERALDSTONESTHREE", 1895, "toemeraldboss", "LANDSOFVELDRA"},
    {"JUNGLEOFMONSTERSONE", 1545, "tojungletwo", "LANDSOFVELDRA"},
    {"JUNGLEOFMONSTERSTWO", 1030, "tojunglethree", "LANDSOFVELDRA"},
    {"JUNGLEOFMONSTERSTHREE", 1460, "todungeonone", "LANDSOFVELDRA"},
    {"MOONNIGHTBRIDGE", 705, "todungeontwo", "LANDSOFVELDRA"},
    {"BRIMSTONECOURTYARD", 895, "toiceone", "LANDSOFVELDRA"},
    {"SACREDGODSONE", 1170, "togodstwo", "LANDSOFVELDRA"},
    {"SACREDGODSTWO", 2100, "togodsthree", "LANDSOFVELDRA"},  // the great climb
    {"SACREDGODSTHREE", 1020, nullptr, "CUTSCENEGODS"},        // on into the gods' scene
    {"COLDMOONCAVERNSONE", 920, "tocoldmoontwo", "LANDSOFVELDRA"},
    {"COLDMOONCAVERNSTWO", 1110, "tocoldmoonthree", "LANDSOFVELDRA"},
    {"COLDMOONCAVERNSTHREE", 1040, "tocoldmoonboss", "LANDSOFVELDRA"},
    {"BRIMSTONEDUNGEONS", 1110, "todungeonboss", "LANDSOFVELDRA"},
    {"COLDMOONPASTURESONE", 1630, "tocoldmoongrasstwo", "LANDSOFVELDRA"},
    {"COLDMOONPASTURESTWO", 1260, "tocoldmoongrassthree", "LANDSOFVELDRA"},
    {"COLDMOONPASTURESTHREE", 1260, "toriverone", "LANDSOFVELDRA"},
    {"WATERFRONTONE", 1210, "tozeotwo", "LANDSOFVELDRA"},
    {"WATERFRONTTWO", 1270, "tozeothree", "LANDSOFVELDRA"},
    {"WATERFRONTTHREE", 1570, "tozeoboss", "LANDSOFVELDRA"},
    // The fork's second way drops below the road to the way to the Stone Heights.
    {"WATERFRONTTHREE", 1520, "toheightsone", "LANDSOFVELDRA", "heights"},
    {"LANDOFCOLDWATERONE", 2680, "toicetwo", "LANDSOFVELDRA"},
    {"LANDOFCOLDWATERTWO", 1380, "toicethree", "LANDSOFVELDRA"},
    {"LANDOFCOLDWATERTHREE", 1370, "tobattle", "LANDSOFVELDRA"},
    {"KINGDOMOFDARKNESSONE", 1650, "todarktwo", "LANDSOFVELDRA"},
    {"KINGDOMOFDARKNESSTWO", 3580, "todarkthree", "LANDSOFVELDRA"},
    {"KINGDOMOFDARKNESSTHREE", 2070, "todarkboss", "LANDSOFVELDRA"},
    {"DRACONANFIGHT", 950, nullptr, "CONGRATS"},  // the last arena, into the congratulation
};

std::string lower(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

class StageThrough : public ::testing::TestWithParam<Through> {};

TEST_P(StageThrough, TheRecordedWalkReachesTheExit) {
  const Through& t = GetParam();
  nlohmann::json state = run_headless({t.scene, lower(t.scene) + "_" + t.walk + ".txt", t.frames});
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], t.next);
  if (t.flag) {
    EXPECT_EQ(state["globals"][t.flag], 1);
  }
  // A fork's way opens its own stage only.
  for (const Through& other : kStages)
    if (std::string_view(other.scene) == t.scene && other.flag && t.flag && std::string_view(other.flag) != t.flag) {
      EXPECT_EQ(state["globals"][other.flag], 0) << "the other way's " << other.flag;
    }
  EXPECT_GE(state["globals"]["ponelives"].get<int>(), 5) << "the walk costs no life";
}

INSTANTIATE_TEST_SUITE_P(Shipped, StageThrough, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<Through>& info) {
                           const std::string walk(info.param.walk);
                           return std::string(info.param.scene) + (walk == "through" ? "" : "_" + walk);
                         });

const nlohmann::json* warrior_of(const nlohmann::json& state) {
  for (const auto& i : state["instances"])
    if (i["type"] == "MERCILESS") return &i;
  return nullptr;
}

// A stage started again with `checkpoint` 1, as after a death past the flag:
// the warrior stands at the row's point and is still alive and there 60
// steps on. Rows whose stage has no scene yet are left for their stage.
TEST(StageCheckpoints, EveryCheckpointStartStandsSafelyOnItsPoint) {
  const std::filesystem::path scenes = std::filesystem::path(VELDRA_SOURCE_ASSETS) / "scenes";
  int checked = 0;
  for (const CheckpointRow& row : checkpoint_rows()) {
    const std::string scene(row.scene);
    if (!std::filesystem::exists(scenes / (scene + ".tmj"))) continue;
    SCOPED_TRACE(scene);
    nlohmann::json state = run_headless_with("--scene " + scene + " --set checkpoint=1", scene + "_cp", 60);
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], scene);
    EXPECT_EQ(state["globals"]["ponelives"], 5);
    const nlohmann::json* warrior = warrior_of(state);
    if (scene == "WARHAMMERCUTSCENE" && warrior == nullptr) continue;  // a story scene without a body
    ASSERT_NE(warrior, nullptr);
    EXPECT_NEAR(warrior->at("x").get<double>(), row.x, 16);
    EXPECT_NEAR(warrior->at("y").get<double>(), row.y, 2);
    ++checked;
  }
  EXPECT_GE(checked, 2);
}

}  // namespace
}  // namespace veldra
