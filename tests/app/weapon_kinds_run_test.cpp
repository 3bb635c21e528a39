// End to end: the headless game on the scene file where each bare weapon kind
// rests on a dark druid, one frame, then the score and what is left.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/scene_file.hpp"
#include "support/headless_run.hpp"
#include "support/shipped_assets.hpp"
#include "weapons/objects.hpp"
#include "weapons/weapon_kinds.hpp"

namespace veldra {
namespace {

constexpr int kDruid = 234;

struct KindOnDruid {
  int kind;
  const char* name;
  const char* druid_becomes;  // "" gone, "DARKDRUIDOBJ" left standing
  bool weapon_flies_on;
  int score;
};

constexpr KindOnDruid kRows[] = {
    {obj::WM, "WM", "", false, 100},
    {obj::WMNODISAPPEAR, "WMNODISAPPEAR", "", true, 100},
    {obj::WMBLUETHUNDER, "WMBLUETHUNDER", "", false, 100},
    {obj::WMFIRE, "WMFIRE", "", false, 100},
    {obj::WMFIRENODELETE, "WMFIRENODELETE", "", true, 100},
    {obj::WMBLOODGORE, "WMBLOODGORE", "", false, 100},
    {obj::WMICE, "WMICE", "ICEDENEMY", false, 100},
    {obj::WMDISAPPEAR, "WMDISAPPEAR", "", false, 200},  // the remains' own 100 besides the kind's
    {obj::WMKINISESNBURN, "WMKINISESNBURN", "TELEFLAMEPROP", false, 100},
    {obj::WMTELEKINISES, "WMTELEKINISES", "DARKDRUIDOBJ", true, 0},
    {obj::WMBUBBLEUP, "WMBUBBLEUP", "BUBBLEUP", false, 0},
};

bool lists_the_druid(int kind) {
  for (const KindEntry& e : kind_table(kind))
    if (e.partner == kDruid) return true;
  return false;
}

TEST(AppWeaponKindsRun, EachBareKindOnADruidScoresAndLeavesWhatItsTableSays) {
  const nlohmann::json state = test::run_headless_with(
      std::string("--scene-file ") + VELDRA_FIXTURES + "/scenes/weapon_kinds_druids.tmj", "weapon_kinds", 1);
  ASSERT_TRUE(state.is_object());

  // The columns stand 64 px apart from x 32, the kinds in number order.
  std::map<std::string, int> left;
  std::map<int, std::string> at_column;  // what stands where each druid stood
  for (const auto& i : state["instances"]) {
    const std::string type = i["type"];
    ++left[type];
    const double x = i["x"];
    if (type == "DARKDRUIDOBJ" || type == "ICEDENEMY" || type == "TELEFLAMEPROP" || type == "BUBBLEUP")
      at_column[static_cast<int>((x - 32) / 64 + 0.5)] = type;
  }
  int score = 0;
  for (size_t c = 0; c < std::size(kRows); ++c) {
    const KindOnDruid& r = kRows[c];
    EXPECT_TRUE(lists_the_druid(r.kind)) << r.name;
    EXPECT_EQ(at_column.count(static_cast<int>(c)) ? at_column[static_cast<int>(c)] : "", r.druid_becomes) << r.name;
    EXPECT_EQ(left[r.name], r.weapon_flies_on ? 1 : 0) << r.name;
    score += r.score;
  }
  EXPECT_EQ(state["score"].get<int>(), score);
  EXPECT_EQ(left["DARKDRUIDOBJ"], 1) << "only the lifted druid stands";
}

// The gallery names only types the game has, and plays on for a while.
TEST(AppWeaponKindsRun, TheGalleryLoadsWithoutWarningsAndPlays) {
  const std::string path = std::string(VELDRA_FIXTURES) + "/scenes/weapon_kinds_gallery.tmj";
  std::string error;
  std::vector<std::string> warnings;
  ASSERT_TRUE(load_scene_file(path, test::shipped_assets(), error, &warnings)) << error;
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_TRUE(test::run_headless_with("--scene-file " + path, "weapon_gallery", 120).is_object());
}

}  // namespace
}  // namespace veldra
