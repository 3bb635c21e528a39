#pragma once
// Object numbers of the world map and progression. Types without a number in
// the game's object order take one from the world's block 25000-25999.

namespace veldra::obj {

inline constexpr int LOADERNEXTLEV = 25000;      // a boss loader's move on to its boss scene
inline constexpr int WORLDMAPSTANDIN = 25001;    // the world map's stand-in
inline constexpr int FUTURECITYSTANDIN = 25002;  // the story scene CUTSCENEFUTURE's stand-in

}  // namespace veldra::obj
