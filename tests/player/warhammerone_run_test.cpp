// End to end: the headless game on the real first stage, with a scripted
// input that walks right, jumps onto the platform and collects a coin there.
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

nlohmann::json run_headless(const std::string& script, int frames, const fs::path& dir) {
  fs::create_directories(dir);
  fs::path input = dir / "input.txt", dump = dir / "state.json";
  std::ofstream(input) << script;
  std::string cmd = std::string(VELDRA_HEADLESS_BIN) + " --headless --scene WARHAMMERONE --seed 1 --frames " +
                    std::to_string(frames) + " --input " + input.string() + " --dump-state " + dump.string() +
                    " --data-dir " + (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(dump);
  return nlohmann::json::parse(in, nullptr, false);
}

const nlohmann::json* find_instance(const nlohmann::json& state, const std::string& type) {
  for (const auto& i : state["instances"])
    if (i["type"] == type) return &i;
  return nullptr;
}

TEST(CorePlayStage, WarHammerOneWalkJumpAndCollect) {
  fs::path dir = fs::temp_directory_path() / ("veldra_warhammerone_" + std::to_string(::getpid()));
  const std::string script =
      "1 right=1\n"
      "14 a=1\n"
      "16 a=0\n"
      "30 right=0\n";
  nlohmann::json state = run_headless(script, 60, dir);
  ASSERT_TRUE(state.is_object()) << "no state dump";
  EXPECT_EQ(state["scene"], "WARHAMMERONE");
  EXPECT_EQ(state["globals"]["pone"], 0);
  const nlohmann::json* warrior = find_instance(state, "MERCILESS");
  ASSERT_NE(warrior, nullptr) << "the body did not become the first warrior";
  // Standing on the jump-through platform whose top is at y 500.
  EXPECT_DOUBLE_EQ(warrior->at("y").get<double>(), 500);
  EXPECT_GT(warrior->at("x").get<double>(), 300);
  EXPECT_LT(warrior->at("x").get<double>(), 492);
  EXPECT_GE(state["globals"]["coins"].get<double>(), 1);
  EXPECT_EQ(state["globals"]["healthpone"], 100);
  EXPECT_EQ(state["globals"]["ponelives"], 5);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace veldra
