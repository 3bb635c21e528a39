// Roster B's second costumes only recolour: every sprite of their art files
// is a palette copy of its base's or the mirror of such a copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace veldra {
namespace {

namespace fs = std::filesystem;

TEST(RosterBArtTest, SecondCostumesArePaletteCopies) {
  size_t files = 0, sprites = 0;
  for (const auto& entry : fs::directory_iterator(std::string(VELDRA_SOURCE_ASSETS) + "/art")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("roster_b_", 0) != 0 || name.find("_alt.json") == std::string::npos) continue;
    ++files;
    std::ifstream in(entry.path());
    const nlohmann::json art = nlohmann::json::parse(in);
    EXPECT_TRUE(art.contains("palette")) << name;
    for (const nlohmann::json& s : art["sprites"]) {
      ++sprites;
      SCOPED_TRACE(name + ": " + s.value("name", "?"));
      EXPECT_EQ(s.size(), 2u) << "a name and a copy or a mirror, nothing else";
      EXPECT_TRUE(s.contains("copy_of") || s.contains("mirror_of"));
    }
  }
  EXPECT_EQ(files, 7u);
  EXPECT_EQ(sprites, 47u + 14u + 14u);  // the second costumes' own sprites, slash sprites and marks
}

}  // namespace
}  // namespace veldra
