// The roster-A warriors' art keeps the first warrior's footing: every pose's
// collision box sits around its origin exactly as the first warrior's does,
// each left sprite mirrors its right twin, and a second costume only
// recolours its base.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "assets/sprite_kit.hpp"
#include "engine/sprites.hpp"

namespace veldra {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct ArtFile {
  std::string name;
  json sprites;
};

std::vector<ArtFile> roster_a_files() {
  std::vector<ArtFile> files;
  for (const auto& entry : fs::directory_iterator(std::string(VELDRA_SOURCE_ASSETS) + "/art")) {
    std::string name = entry.path().filename().string();
    if (name.rfind("roster_a_", 0) != 0 || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    files.push_back({name, json::parse(in)["sprites"]});
  }
  return files;
}

bool is_mark(const std::string& name) { return name.find("mark") != std::string::npos; }

// The right twin of a left sprite: the side is the last letter, or sits before "walk".
std::string right_twin(const std::string& left) {
  if (left.back() == 'L') return left.substr(0, left.size() - 1) + "R";
  std::string r = left;
  r.replace(r.find("Lwalk"), 5, "Rwalk");
  return r;
}

bool is_left(const std::string& name) { return name.back() == 'L' || name.find("Lwalk") != std::string::npos; }

TEST(RosterAArtTest, EveryPoseStandsWhereTheFirstWarriorStands) {
  SpriteKit kit;
  std::vector<std::string> problems;
  kit.load(std::string(VELDRA_SOURCE_ASSETS) + "/art", problems);
  for (const auto& p : problems) ADD_FAILURE() << p;
  SpriteTable table;
  kit.fill_table(table);
  const MaskOffsets first = table.mask_offsets(table.find("mercilessR"));

  const auto files = roster_a_files();
  ASSERT_EQ(files.size(), 15u);  // eight warriors, seven second costumes
  size_t poses = 0, marks = 0;
  for (const ArtFile& f : files)
    for (const json& s : f.sprites) {
      const std::string name = s["name"];
      SCOPED_TRACE(f.name + ": " + name);
      if (is_mark(name)) {
        ++marks;
        continue;
      }
      ++poses;
      const SpriteId id = table.find(name);
      ASSERT_NE(id, kNoSprite);
      const MaskOffsets& m = table.mask_offsets(id);
      EXPECT_EQ(m.left, first.left);
      EXPECT_EQ(m.right, first.right);
      EXPECT_EQ(m.top, first.top);
      EXPECT_EQ(m.bottom, first.bottom);
    }
  EXPECT_EQ(poses, 121u + 30u);  // the warriors' own sprites and their slash forms'
  EXPECT_EQ(marks, 28u);
}

TEST(RosterAArtTest, LeftSpritesMirrorAndSecondCostumesRecolour) {
  for (const ArtFile& f : roster_a_files()) {
    const bool second_costume = f.name.find("_alt") != std::string::npos;
    for (const json& s : f.sprites) {
      const std::string name = s["name"];
      SCOPED_TRACE(f.name + ": " + name);
      if (is_left(name)) {
        EXPECT_EQ(s.value("mirror_of", ""), right_twin(name));
        EXPECT_EQ(s.size(), 2u);  // a mirror and nothing else
      } else if (second_costume) {
        EXPECT_TRUE(s.contains("copy_of"));
        EXPECT_EQ(s.size(), 2u);  // the copy takes its colours from the file's palette
      }
    }
  }
}

}  // namespace
}  // namespace veldra
