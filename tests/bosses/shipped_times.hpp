#pragma once
// The shipped path and timeline files, read as the game reads them, for
// fixtures that install one boss only: a timeline's own line of a shared
// times file.
#include <fstream>
#include <sstream>
#include <string>

namespace veldra::test {

inline std::string asset_text(const std::string& file) {
  std::ifstream in(std::string(VELDRA_SOURCE_ASSETS) + "/" + file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The line of `file` that gives the times of `timeline`.
inline std::string times_line(const std::string& file, const std::string& timeline) {
  std::istringstream text(asset_text(file));
  for (std::string line; std::getline(text, line);)
    if (line.starts_with(timeline + " ")) return line + "\n";
  return "";
}

}  // namespace veldra::test
