#pragma once
// The shipped art files whose names start with a prefix, each with its
// sprite list, for tests that check a group of recipes as written.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace veldra::test {

struct ArtFile {
  std::string name;
  nlohmann::json sprites;
};

inline std::vector<ArtFile> art_files(const std::string& prefix) {
  namespace fs = std::filesystem;
  std::vector<ArtFile> files;
  for (const auto& entry : fs::directory_iterator(std::string(VELDRA_SOURCE_ASSETS) + "/art")) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0 || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    files.push_back({name, nlohmann::json::parse(in)["sprites"]});
  }
  return files;
}

}  // namespace veldra::test
