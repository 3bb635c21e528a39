// End to end on the world map: the game opens at the maker's splash with
// every stage closed (the menu's start item opens the first), and a stage's
// exit leads back to the map with the next stage open, where the cursor is
// steered onto a tile and A enters that stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

using test::count_of;

TEST(MapRun, TheGameOpensAtTheSplashWithEveryStageClosed) {
  const nlohmann::json state = test::run_headless_with("", "default_start", 3);
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], "SPLASH");
  EXPECT_EQ(state["globals"]["towarhammerone"], 0);
  EXPECT_EQ(count_of(state, "BLOODLOGO"), 1);
}

const nlohmann::json* first_of(const nlohmann::json& state, const std::string& type) {
  for (const auto& i : state["instances"])
    if (i["type"] == type) return &i;
  return nullptr;
}

// Where the shipped map places an object.
nlohmann::json placed_on_map(const std::string& type) {
  std::ifstream in(std::filesystem::path(VELDRA_SOURCE_ASSETS) / "scenes" / "LANDSOFVELDRA.tmj");
  const nlohmann::json map = nlohmann::json::parse(in, nullptr, false);
  for (const auto& o : map["layers"][0]["objects"])
    if (o["type"] == type) return o;
  return {};
}

struct MapMoment {
  const char* what;
  int frames;
  const char* scene;
  double cursor_x, cursor_y;  // where the cursor stands on the map
  int lines;                  // the third stage's line on screen
};

// The stage's exit is touched in frame 906 and the map opens; the cursor goes
// up and left onto the third stage's tile, shows its line, goes left onto the
// second stage's tile, and A enters it in frame 965.
constexpr MapMoment kThroughToTheMap[] = {
    {"back on the map", 906, "LANDSOFVELDRA", 440, 360, 0},
    {"on the third stage's tile", 951, "LANDSOFVELDRA", 120, 40, 0},
    {"its line shown", 955, "LANDSOFVELDRA", 120, 40, 1},
    {"on the second stage's tile", 964, "LANDSOFVELDRA", 72, 40, 1},
    {"A enters the second stage", 965, "WARHAMMERTWO", 0, 0, 0},
};

TEST(MapRun, ThroughTheSecondStageToTheMapAndIntoAStageAgain) {
  const nlohmann::json cover = placed_on_map("GREYTHREEWARHAMMER");
  ASSERT_TRUE(cover.is_object());
  const std::string input = std::string(VELDRA_FIXTURES) + "/inputs/warhammertwo_to_the_map.txt";
  for (const MapMoment& m : kThroughToTheMap) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = test::run_headless_with(
        "--scene WARHAMMERTWO --set towarhammerone=1 --set towarhammertwo=1 --input " + input, "to_the_map", m.frames);
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.scene);
    EXPECT_EQ(state["globals"]["towarhammerthree"], 1);
    if (std::string(m.scene) != "LANDSOFVELDRA") continue;
    const nlohmann::json* tile = first_of(state, "THREEWARHAMMER");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->at("x"), cover["x"]) << "the tile stands where its cover stood";
    EXPECT_EQ(tile->at("y"), cover["y"]);
    EXPECT_EQ(count_of(state, "GREYTHREEWARHAMMER"), 0);
    EXPECT_EQ(count_of(state, "GREYBOSSWARHAMMER"), 1) << "the boss stays locked";
    const nlohmann::json* cursor = first_of(state, "LANDSEL");
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->at("x"), m.cursor_x);
    EXPECT_EQ(cursor->at("y"), m.cursor_y);
    EXPECT_EQ(count_of(state, "HAMMERTHREEDESCRIBE"), m.lines);
  }
}

}  // namespace
}  // namespace veldra
