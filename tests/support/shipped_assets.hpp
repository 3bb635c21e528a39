#pragma once
// The game's own types and assets, installed and loaded once per test
// program, for tests that play the shipped stages.
#include <string>
#include <vector>

#include "app/subsystems.hpp"
#include "assets/load_assets.hpp"

namespace veldra::test {

// The game's own types, finalised, and its assets, loaded into `assets`.
inline void install_and_load(Assets& assets) {
  install_all(assets);
  assets.types.finalize();
  std::vector<std::string> problems;
  load_assets(assets, VELDRA_SOURCE_ASSETS, problems);
}

inline Assets& shipped_assets() {
  static Assets assets;
  static const bool loaded = (install_and_load(assets), true);
  (void)loaded;
  return assets;
}

}  // namespace veldra::test
