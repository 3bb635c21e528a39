#pragma once
#include "engine/world.hpp"

namespace veldra {

namespace obj {
inline constexpr int WEAPONphoenixballR = 880;
inline constexpr int WEAPONphoenixballL = 881;
}  // namespace obj

// The first warrior's thrown phoenix balls: they fly as thrown, smoke and
// vanish outside view 0 or at the scene's edge. Their hits belong to the
// weapon kinds, which give them a parent when those exist.
void install_phoenix_balls(Assets& assets);

}  // namespace veldra
