#pragma once
// The floor weapons: the proximity mine, the two remote bombs and the two
// hatching eggs. Each falls by the solid-floor rule (0.5, at most 20 px a
// step), stops on the main floors, and is gone outside view 0 or at the
// scene's edge.
//
// Remote bombs: one armed flag per player (global.okdetonate,
// global.okdetonatetwo), shared by all that player's bombs. A bomb arms its
// flag 50 steps after it is laid; in every step in which joystick 1 button 2
// is held, the bombs are asked in turn and the first that finds its flag at 1
// clears it and explodes. Only that button detonates: no gamepad or keyboard
// control does.
#include <array>
#include <string_view>

#include "engine/world.hpp"
#include "enemies/objects.hpp"
#include "weapons/objects.hpp"

namespace veldra {

namespace floor_weapons {

inline constexpr double kFall = 0.5, kFallCap = 20;

// The mine's four looks, in order: 10 px right and left for the ghost kind, then for the big kind.
struct Look {
  double dx;
  int kind;
};
inline constexpr double kMineReach = 10;
inline constexpr std::array<Look, 4> kMineLooks = {{{kMineReach, obj::ENEMYDUMMYGHOST},
                                                    {-kMineReach, obj::ENEMYDUMMYGHOST},
                                                    {kMineReach, obj::ENEMYDUMMYLG},
                                                    {-kMineReach, obj::ENEMYDUMMYLG}}};

inline constexpr int kArming = 50;
struct RemoteBomb {
  int number;
  std::string_view name, sprite;
  double GameState::*armed;
};
inline constexpr std::array kRemoteBombs = {
    RemoteBomb{obj::WEAPONdetonateRplayerone, "WEAPONdetonateRplayerone", "weapondetonateRplayerone", &GameState::okdetonate},
    RemoteBomb{obj::WEAPONdetonateRplayertwo, "WEAPONdetonateRplayertwo", "weapondetonateRplayertwo",
               &GameState::okdetonatetwo},
};
inline constexpr int kDetonateButton = 2;

inline constexpr int kHatching = 20;
inline constexpr int kBrood = 4;
struct HatchingEgg {
  int number;
  std::string_view name, sprite;
  int spider;
};
inline constexpr std::array kHatchingEggs = {
    HatchingEgg{obj::WEAPONhatchR, "WEAPONhatchR", "weaponhatchR", obj::WEAPONspidysR},
    HatchingEgg{obj::WEAPONhatchL, "WEAPONhatchL", "weaponhatchL", obj::WEAPONspidysL},
};

}  // namespace floor_weapons

void install_floor_weapons(Assets& assets);

}  // namespace veldra
