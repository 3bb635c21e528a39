#pragma once
// The shipped sprite recipes, loaded once per test program, for tests that
// check the art or give small stages the real sprites.
#include <string>
#include <vector>

#include "assets/sprite_kit.hpp"

namespace veldra::test {

inline const SpriteKit& shipped_kit() {
  static const SpriteKit kit = [] {
    SpriteKit k;
    std::vector<std::string> problems;
    k.load(std::string(VELDRA_SOURCE_ASSETS) + "/art", problems);
    return k;
  }();
  return kit;
}

}  // namespace veldra::test
