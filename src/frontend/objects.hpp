#pragma once
// Object numbers of the front end. Types without a number in the game's
// object order take one from the front end's block 27000-27999.

namespace veldra::obj {

// Shown in CONTINUE until the continue screen is built.
inline constexpr int CONTINUESTANDIN = 27000;

// The selection screens' wall piece: the free cursors never step onto it.
inline constexpr int SOLIDPLYBLK = 1558;

}  // namespace veldra::obj
