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

// The cheat room: five symbol wheels, the stepped cursor, the OK and exit
// boxes, the heading, the hint line, the thirteen result captions and the
// caption remover.
inline constexpr int SELBLOCKER = 10;
inline constexpr int CHEATOKBOX = 4;
inline constexpr int CHEATEXITBOX = 3;
inline constexpr int CHEATBLOCKONE = 27450;
inline constexpr int CHEATBLOCKTWO = 27451;
inline constexpr int CHEATBLOCKTHREE = 27452;
inline constexpr int CHEATBLOCKFOUR = 27453;
inline constexpr int CHEATBLOCKFIVE = 27454;
inline constexpr int CHEATMENULOGO = 27455;
inline constexpr int CHEATSHOW = 27456;
inline constexpr int ERASELOGOS = 27457;
inline constexpr int FIRSTCHEATCAPTION = 27460;  // the cheat table's captions, in its order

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
