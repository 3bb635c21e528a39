#pragma once
// The throne scene: the first touch of the throne trigger DRACONANTHRONEOBJ
// switches the display from view 0 to view 1 and starts WORDSCONTROL, which
// shows three lines one after another at one point of the scene and then
// goes to the fight with Draconan. The walker DRACONANKILL strides right and
// lands on the throne floor.
#include <array>

#include "bosses/objects.hpp"
#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr double kWordsX = 860, kWordsY = 900;
inline constexpr int kFirstWordsWait = 70;
inline constexpr const char* kDraconanFightScene = "DRACONANFIGHT";

// One alarm of the exchange: the line it takes away (0: none), the line it
// shows and the wait until the next alarm. The alarm after the last line
// goes to the fight.
struct ExchangeLine {
  int hides;
  int shows;
  int next_wait;
};
inline constexpr std::array<ExchangeLine, 3> kExchange = {{
    {0, obj::DRACWORDONE, 300},
    {obj::DRACWORDONE, obj::MERCWORDONE, 300},
    {obj::MERCWORDONE, obj::DRACWORDTWO, 100},
}};

inline constexpr double kDraconanWalk = 8;

void install_throne_scene(Assets& assets);

}  // namespace veldra::boss
