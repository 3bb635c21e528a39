#pragma once
// The map's save and load boxes. The placeholder FILECHOOSEUNOSAV becomes
// the current slot's save box as the map opens; with the file select's latch
// open, A on it tints it purple and writes the slot's file. SAVEGAMEBOX
// writes the second family's file of the slot; LOADGAMEBOX opens the in-game
// chooser of the save folder's files.
//
// Each box acts once per press of A: a whole-game save with its sync costs a
// good part of a frame, and a chooser reopened every held frame could never
// be cancelled. A must be let go before the box acts again.
#include <string_view>

#include "engine/world.hpp"

namespace veldra {

inline constexpr int kSaveBoxUsedTint = 8388672;  // purple: red 64, blue 128

// The second family's files by slot 1-3; empty for any other slot.
std::string_view second_save_file(int slot);

// The cursor's handlers on the boxes (the map adds its own conditions).
void on_save_box(Ctx& c);
void on_save_game_box(Ctx& c);
void on_load_game_box(Ctx& c);
// The press of A that closes the chooser does not open it again.
void load_box_press_used(World& w);

void install_save_boxes(Assets& assets);

}  // namespace veldra
