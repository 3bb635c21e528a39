#pragma once
// Object numbers of the front end. Types without a number in the game's
// object order take one from the front end's block 27000-27999.

namespace veldra::obj {

// The selection screens' wall piece: the free cursors never step onto it.
inline constexpr int SOLIDPLYBLK = 1558;

// The file select: its cursor, the slot boxes (load on A, new game on B) and
// the delete boxes (X).
inline constexpr int THEFILESEL = 27100;
inline constexpr int SLOTBOXONE = 1852;
inline constexpr int SLOTBOXTWO = 1853;
inline constexpr int SLOTBOXTHREE = 1854;
inline constexpr int DELETEBOXONE = 1846;
inline constexpr int DELETEBOXTWO = 1850;
inline constexpr int DELETEBOXTHREE = 1851;
// The map's save-box placeholder: it turns into the current slot's save box.
inline constexpr int FILECHOOSEUNOSAV = 27101;
// The map's chooser of saved games, open over the map.
inline constexpr int SAVECHOOSER = 27102;

// The all-levels switch: keeps every stage open while the cheat is on; the
// switch-off locks them again.
inline constexpr int CHEATALLLEV = 27400;
inline constexpr int CHEATALLLEVOFF = 27401;

// The pause menu: the trigger placed in the stages, the menu that freezes
// the room, and the backdrop it shows over the frozen scene.
inline constexpr int OPENMENU = 27402;
inline constexpr int GAMEMENU = 27403;
inline constexpr int INTROBUTTBACK = 27404;

// The continue screen: its cursor and the YES and NO boxes.
inline constexpr int CONTINUESELECT = 27405;
inline constexpr int CONTINUEYESBOX = 1757;
inline constexpr int CONTINUENOBOX = 1758;

}  // namespace veldra::obj
