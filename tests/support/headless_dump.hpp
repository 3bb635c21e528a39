#pragma once
// The real headless game run on a shipped scene with a recorded input from
// tests/fixtures/inputs, and the state it dumps at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace veldra::test {

inline nlohmann::json headless_dump(const std::string& scene, const std::string& input, int frames) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("veldra_dump_" + std::to_string(::getpid()) + "_" + scene + "_" +
                                                    std::to_string(frames));
  fs::create_directories(dir);
  const fs::path dump = dir / "state.json";
  const std::string cmd = std::string(VELDRA_HEADLESS_BIN) + " --headless --scene " + scene + " --seed 1 --frames " +
                          std::to_string(frames) + " --input " +
                          (fs::path(VELDRA_FIXTURES) / "inputs" / input).string() + " --dump-state " + dump.string() +
                          " --data-dir " + (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(dump);
  nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  fs::remove_all(dir);
  return state;
}

// How many instances of each type the dump holds.
inline std::map<std::string, int> type_counts(const nlohmann::json& state) {
  std::map<std::string, int> n;
  for (const auto& i : state["instances"]) ++n[i["type"].get<std::string>()];
  return n;
}

}  // namespace veldra::test
