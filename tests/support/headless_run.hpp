#pragma once
// End-to-end runs: the real headless game on a shipped scene with a recorded
// input (a file under tests/fixtures/inputs), its state dumped after a
// number of frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace veldra::test {

struct HeadlessRun {
  std::string scene;
  std::string input;
  int frames;
};

// The state dump, or a value that is not an object when the run failed.
inline nlohmann::json run_headless(const HeadlessRun& run) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() /
                 ("veldra_stage_run_" + std::to_string(::getpid()) + "_" + run.scene + "_" + std::to_string(run.frames));
  fs::create_directories(dir);
  fs::path dump = dir / "state.json";
  fs::path input = fs::path(VELDRA_FIXTURES) / "inputs" / run.input;
  std::string cmd = std::string(VELDRA_HEADLESS_BIN) + " --headless --scene " + run.scene + " --seed 1 --frames " +
                    std::to_string(run.frames) + " --input " + input.string() + " --dump-state " + dump.string() +
                    " --data-dir " + (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(dump);
  nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  fs::remove_all(dir);
  return state;
}

inline int count_of(const nlohmann::json& state, const std::string& type) {
  int n = 0;
  for (const auto& i : state["instances"]) n += i["type"] == type;
  return n;
}

}  // namespace veldra::test
