#pragma once
// The file select: the cursor THEFILESEL over three slot boxes and three
// delete boxes. The latch global.boxpress closes for 40 frames as the screen
// opens and for 100 frames after each delete; while open, A on a slot box
// loads the slot's file, B starts a new game in the slot, X on a delete box
// erases the slot's file.
//
// B keeps the slot's file: the new game's first save on the map replaces it
// atomically, so a stray B loses nothing.
#include <string_view>

#include "engine/world.hpp"

namespace veldra {

inline constexpr int kFileSelectOpensAfter = 40;
inline constexpr int kFileSelectClosedAfterDelete = 100;

// The slot files by slot 1-3; empty for any other slot.
std::string_view slot_file(int slot);

// What B on a slot sets back before the warrior select: the progress of the
// game played before (stage flags but the first stage's, which every game
// has, score, coins, continues, checkpoint, boss counters, the staff) and
// lives of 0 or less to the start's 5. The title's and the cheats' choices
// (two players, music list, all levels, unlocked warriors, the gods' flag,
// the health display) and lives above 0 stay.
void start_new_game(World& w);

void install_file_select(Assets& assets);

}  // namespace veldra
