#pragma once
// The command line.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veldra {

struct Options {
  bool headless = false;
  bool bench = false;
  bool bench_draw = false;  // the window's renderer at 640 x 480, unpaced, without sound
  int stress = 0;  // walkers in the generated stress scene; 0 = off
  std::string scene;
  std::string scene_file;
  long long frames = -1;  // -1: until the window closes (headless: 1)
  unsigned long long seed = 1;
  std::string input_file;
  std::string record_file;
  std::string dump_file;
  std::vector<std::pair<std::string, double>> sets;
  std::vector<std::pair<long long, std::string>> screenshots;
  std::string data_dir;
  std::string load_file;
  std::vector<std::pair<long long, std::string>> save_at;
  bool help = false;
};

// Parses argv; on a bad argument returns nullopt and fills `error`.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);
const char* usage_text();

}  // namespace veldra
