#pragma once
// The game's own types and assets, installed and loaded once per test
// program, for tests that play the shipped stages.
#include <string>
#include <vector>

#include "app/subsystems.hpp"
#include "assets/load_assets.hpp"

namespace veldra::test {

// The game's types and the shipped assets, into assets of a test's own.
inline void install_and_load_shipped(Assets& assets) {
  install_all(assets);
  assets.types.finalize();
  std::vector<std::string> problems;
  load_assets(assets, VELDRA_SOURCE_ASSETS, problems);
}

inline Assets& shipped_assets() {
  static Assets assets;
  static const bool loaded = [] {
    install_and_load_shipped(assets);
    return true;
  }();
  (void)loaded;
  return assets;
}

}  // namespace veldra::test
