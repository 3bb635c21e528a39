#pragma once
// The game's own types and assets, installed and loaded once per test
// program, for tests that play the shipped stages.
#include <initializer_list>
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

// An empty scene for each named room that the shipped scenes do not hold:
// the rooms a screen leads to that are built elsewhere.
inline void add_empty_scenes(Assets& assets, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (!assets.scenes.find(name)) {
      SceneDef s;
      s.name = name;
      assets.scenes.add(s);
    }
}

inline Assets& shipped_assets() {
  static Assets assets;
  static const bool loaded = (install_and_load(assets), true);
  (void)loaded;
  return assets;
}

}  // namespace veldra::test
