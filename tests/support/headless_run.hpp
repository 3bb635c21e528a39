#pragma once
// End to end: the real headless game on a shipped scene with a recorded
// input, stopped after some frames, and the state it dumps.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

// The headless game with `args` (the scene and input) and the given frames,
// seed 1, in a folder of its own named by `tag`; the state it dumps.
inline nlohmann::json run_headless_with(const std::string& args, const std::string& tag, int frames) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() /
                 ("veldra_stage_run_" + std::to_string(::getpid()) + "_" + tag + "_" + std::to_string(frames));
  fs::create_directories(dir);
  fs::path dump = dir / "state.json";
  std::string cmd = std::string(VELDRA_HEADLESS_BIN) + " --headless " + args + " --seed 1 --frames " +
                    std::to_string(frames) + " --dump-state " + dump.string() + " --data-dir " +
                    (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(dump);
  nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  fs::remove_all(dir);
  return state;
}

inline nlohmann::json run_headless(const Run& run) {
  const std::filesystem::path input = std::filesystem::path(VELDRA_FIXTURES) / "inputs" / run.input;
  return run_headless_with("--scene " + run.scene + " --input " + input.string(), run.scene, run.frames);
}

// The same on a fixture scene, tests/fixtures/scenes/<scene>.tmj.
inline nlohmann::json run_fixture_scene(const std::string& scene, const std::string& input, int frames) {
  const std::string fixtures = VELDRA_FIXTURES;
  return run_headless_with("--scene-file " + fixtures + "/scenes/" + scene + ".tmj --input " + fixtures + "/inputs/" +
                               input,
                           scene, frames);
}

// Instances of a type in the dump, by name.
inline int count_of(const nlohmann::json& state, const std::string& type) {
  int n = 0;
  for (const auto& i : state["instances"]) n += i["type"] == type;
  return n;
}

// How many instances of each type the dump holds.
inline std::map<std::string, int> type_counts(const nlohmann::json& state) {
  std::map<std::string, int> n;
  for (const auto& i : state["instances"]) ++n[i["type"].get<std::string>()];
  return n;
}

}  // namespace veldra::test
