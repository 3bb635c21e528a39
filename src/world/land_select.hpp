#pragma once
// The world map's cursor LANDSEL and the boxes it acts on. The cursor moves
// as every selection cursor does; then, for each partner it overlaps, its
// row of the partner table: an open tile shows its line on B and enters its
// room on A, the boxes act on A. Partners react in table order (the tiles in
// spot order, then the boxes); once one has left the room, the rest of the
// frame does nothing more.
//
// The map has an input latch the game lacked: A or B still held as the map
// opens (the jump into an exit, a warrior pick) does nothing until both have
// been seen up once since the room began; a restart arms it anew.
#include <span>

#include "engine/world.hpp"
#include "state/game_state.hpp"

namespace veldra {

// The stage flags the level-opening box leaves as they are: the first
// Warhammer stage (every new game sets it), the four Sand Tomb of Kah tiles
// and the Coldmoon boss.
inline constexpr double GameState::*kFlagsKeptByLevelOpening[] = {
    &GameState::towarhammerone, &GameState::tosandtombone,   &GameState::tosandtombtwo,
    &GameState::tosandtombthree, &GameState::tosandtombboss, &GameState::tocoldmoongrassboss,
};

// Sets to 1 every cover's flag but the six kept.
void open_the_stages(GameState& g);

void install_land_select(Assets& assets);

}  // namespace veldra
