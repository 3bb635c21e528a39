#pragma once
// The main menu's stepped cursor MAINSELECT and its items. The cursor waits
// 20 frames, then jumps 30 px up or down (the d-pad first, the joystick only
// when the d-pad made no jump) with CPULOW, and re-arms 20 frames after each
// jump; a jump onto a wall piece is refused and costs nothing. In its end
// step A takes the item under the cursor's point, by the choice table.
#include <array>

#include "engine/world.hpp"
#include "frontend/objects.hpp"

namespace veldra {

inline constexpr int kMenuRearm = 20;       // frames between two jumps, and before the first
inline constexpr double kMenuJump = 30;     // one item

// One row of the choice table. A start item opens the first stage and sets
// the number of players; every item may remove others, tint some, and then
// leave for its room or end the game.
struct MenuChoice {
  int item;
  int players;                 // 1 or 2 for the start items, 0 for the others
  std::array<int, 4> removes;  // 0 ends the list
  int tinted;                  // every instance of this type turns red at half opacity (0: none)
  const char* room;            // nullptr: the game ends
};

// Tried in this order; the first item whose mask holds the cursor's point acts.
inline constexpr std::array<MenuChoice, 5> kMenuChoices = {{
    {obj::GAMESTARTNOW, 1, {obj::GAMESTARTNOWTWO, obj::CHEATSSELECT, obj::SOUNDTESTSELECT, 0}, obj::GAMESTARTNOW, "LOADE"},
    {obj::GAMESTARTNOWTWO, 2, {obj::GAMESTARTNOW, obj::CHEATSSELECT, obj::SOUNDTESTSELECT, 0}, obj::GAMESTARTNOWTWO, "LOADE"},
    {obj::SOUNDTESTSELECT, 0, {obj::GAMESTARTNOW, obj::GAMESTARTNOWTWO, obj::CHEATSSELECT, obj::EXITGAMEZ}, obj::LOADER,
     "SOUNDTEST"},
    {obj::CHEATSSELECT, 0, {0, 0, 0, 0}, 0, "CHEATROOM"},
    {obj::EXITGAMEZ, 0, {0, 0, 0, 0}, 0, nullptr},
}};

void install_main_menu(Assets& assets);

}  // namespace veldra
