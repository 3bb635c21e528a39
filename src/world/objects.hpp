#pragma once
// Object numbers of the world map and progression. Types without a number in
// the game's object order take one from the world's block 25000-25999.

namespace veldra::obj {

inline constexpr int LOADERNEXTLEV = 25000;      // a boss loader's move on to its boss scene
inline constexpr int WORLDMAPSTANDIN = 25001;    // the world map's stand-in
inline constexpr int FUTURECITYSTANDIN = 25002;  // the story scene CUTSCENEFUTURE's stand-in

// Title cards, their remover, the coin purse's emptier and the stage exits
// (25400-25699). The cards take their numbers in the order of the card table
// (title_card_rows.hpp) from the first, the exits in the order of the exit
// table (stage_exit_rows.hpp).
inline constexpr int FIRSTTITLECARD = 25400;  // 75 cards: 25400-25474
inline constexpr int LOGODESTROY = 25480;     // takes most cards away 150 steps into the scene
inline constexpr int STARTCOINSZERO = 25481;  // empties the coin purse
inline constexpr int FIRSTSTAGEEXIT = 25500;  // 65 exits: 25500-25564

}  // namespace veldra::obj
