#pragma once
// The spiders the hatching eggs release. Each rolls its own pace when made:
// half of them walk at 12 px a step, a quarter at 8, a quarter stand. They
// walk on the main floors by the enemies' floor-follow rule and are gone
// outside view 0.
//
// Both spiders land on the floors: falling onto a floor it had not sunk
// below by more than 1 px, a spider stops falling and stands on its top.
// The left spider takes the right one's landing, so it does not sink into
// solid floors.
#include <array>
#include <string_view>

#include "engine/world.hpp"
#include "weapons/objects.hpp"

namespace veldra {

namespace spiders {

inline constexpr double kFast = 12, kSlow = 8;
inline constexpr double kLandingSlack = 1;

struct Spider {
  int number;
  std::string_view name, sprite;
  double direction;
};
inline constexpr std::array kSpiders = {
    Spider{obj::WEAPONspidysR, "WEAPONspidysR", "weaponspidysR", 0},
    Spider{obj::WEAPONspidysL, "WEAPONspidysL", "weaponspidysL", 180},
};

}  // namespace spiders

void install_spiders(Assets& assets);

}  // namespace veldra
