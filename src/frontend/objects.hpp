#pragma once
// Object numbers of the front end. Types without a number in the game's
// object order take one from the front end's block 27000-27999.

namespace veldra::obj {

// Shown in CONTINUE until the continue screen is built.
inline constexpr int CONTINUESTANDIN = 27000;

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

// The sound test: its cursor, the song title and the buttons the cursor
// presses with A. The exit is the music settings' mouse exit as well.
inline constexpr int SONGSEL = 27500;
inline constexpr int NAMESONG = 27501;
inline constexpr int PLAYSONGBOX = 1641;
inline constexpr int NEXTSONGBOX = 1642;
inline constexpr int PREVSONGBOX = 1643;
inline constexpr int STOPSONGBOX = 1644;
inline constexpr int RAVENFELLLIST = 1646;
inline constexpr int TESSAROLIST = 1647;
inline constexpr int EXITMUSANDSOUNDOBJ = 1102;
// The music settings' captions and the mouse button that loads music files.
inline constexpr int MUSICLOGOOBJ = 27502;
inline constexpr int MUSICSELTYPE = 27503;
inline constexpr int DRAWLEVNAMES = 27504;
inline constexpr int RETROMUSUNLOAD = 27505;

}  // namespace veldra::obj
