// End to end: the headless game on a small scene file, the first warrior
// walking up to a dark druid and slashing it from the recorded input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace veldra {
namespace {

namespace fs = std::filesystem;

TEST(AppSlashKillRun, ASlashKillsTheDruidAheadForAHundredPoints) {
  const fs::path dir = fs::temp_directory_path() / ("veldra_slash_kill_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string fixtures = VELDRA_FIXTURES;
  const fs::path dump = dir / "state.json";
  const std::string cmd = std::string(VELDRA_HEADLESS_BIN) + " --headless --scene-file " + fixtures +
                          "/scenes/druid_slash.tmj --input " + fixtures + "/inputs/druid_slash.txt --frames 40" +
                          " --dump-state " + dump.string() + " --data-dir " + (dir / "data").string() + " > " +
                          (dir / "log.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  fs::remove_all(dir);
  ASSERT_TRUE(state.is_object());
  EXPECT_EQ(state["score"], 100);
  int druids = 0, marks = 0, warriors = 0;
  for (const auto& i : state["instances"]) {
    druids += i["type"] == "DARKDRUIDOBJ";
    marks += i["type"] == "MERCMARKR";
    warriors += i["type"] == "MERCILESS";
  }
  EXPECT_EQ(druids, 0);
  EXPECT_EQ(marks, 0) << "the mark is spent on its kill";
  EXPECT_EQ(warriors, 1);
}

}  // namespace
}  // namespace veldra
