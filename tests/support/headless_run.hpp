#pragma once
// End to end: the real headless game on a shipped scene with a recorded
// input, stopped after some frames, and the state it dumps.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace veldra::test {

struct Run {
  std::string scene;
  std::string input;  // file under tests/fixtures/inputs
  int frames;
};

inline nlohmann::json run_headless(const Run& run) {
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

// Instances of a type in the dump, by name.
inline int count_of(const nlohmann::json& state, const std::string& type) {
  int n = 0;
  for (const auto& i : state["instances"]) n += i["type"] == type;
  return n;
}

}  // namespace veldra::test
