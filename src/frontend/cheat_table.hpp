#pragma once
// The cheat room's data: the eight symbols of the wheels, the thirteen codes
// in the order they are tried, and the hint lines. The codes are the game's
// secrets; ten of them are spelt out by the hint lines (0 to 8 and 10), the
// other three are for the player to find.
#include <array>
#include <span>

#include "state/game_state.hpp"

namespace veldra::cheats {

// A symbol is its frame of ALLBLOCK; the hint lines call them by these names.
enum Symbol : int {
  Merciless = 0,  // the first warrior's plumed helm
  Urek = 1,       // the thunder king's crown with its bolt
  Phoenix = 2,    // the fire bird
  Death = 3,      // the skull
  Draconan = 4,   // the dark emperor's horned helm
  IceScythe = 5,  // the frozen scythe
  Moon = 6,       // the crescent moon
  Yeehaw = 7,     // the wide-brimmed hat
};
inline constexpr int kSymbols = 8;
inline constexpr int kWheels = 5;

using Code = std::array<int, kWheels>;  // wheel one first

struct Setting {
  double GameState::*global;
  double value;  // set, never added
};

struct Entry {
  Code code;
  std::span<const Setting> settings;
  const char* caption;  // the caption object's name
  const char* text;     // its line
};

inline constexpr Setting kAllLevels[] = {{&GameState::alllev, 1}};
inline constexpr Setting kThousandLives[] = {{&GameState::ponelives, 1000}};
inline constexpr Setting kFiveLives[] = {{&GameState::ponelives, 5}};
inline constexpr Setting kUrek[] = {{&GameState::alaurek, 1}, {&GameState::alaurekalt, 1}};
inline constexpr Setting kAreos[] = {{&GameState::alaareos, 1}};
inline constexpr Setting kYeehaw[] = {{&GameState::alaelote, 1}};
inline constexpr Setting kEmeraldKing[] = {{&GameState::alaemeraldking, 1}};
inline constexpr Setting kSentry[] = {{&GameState::alasentry, 1}};
inline constexpr Setting kRavenfell[] = {{&GameState::alaravenfell, 1}};
inline constexpr Setting kGhastly[] = {{&GameState::alaghastly, 1}};
inline constexpr Setting kMerk[] = {{&GameState::alamerk, 1}};
inline constexpr Setting kNoHealth[] = {{&GameState::healthviewer, 0}};
inline constexpr Setting kRavenfellMode[] = {
    {&GameState::healthviewer, 0},   {&GameState::alamerk, 1},   {&GameState::alaurek, 1},
    {&GameState::alaurekalt, 1},     {&GameState::alaareos, 1},  {&GameState::alaelote, 1},
    {&GameState::alaemeraldking, 1}, {&GameState::alasentry, 1}, {&GameState::alaravenfell, 1},
    {&GameState::alaghastly, 1},     {&GameState::igotgods, 1},
};

// No code is five MERCILESS: the wheels open on it, so OK alone accepts nothing.
inline constexpr Entry kEntries[] = {
    {{Draconan, Phoenix, Draconan, Phoenix, Draconan}, kAllLevels, "ALLLEVLOGO", "ALL LEVELS UNLOCKED"},
    {{Phoenix, Merciless, Merciless, Merciless, Phoenix}, kThousandLives, "THOUSANDLIVESLOGO", "1000 LIVES UNLOCKED"},
    {{Death, Death, Death, Death, Death}, kFiveLives, "THOUSANDLIVESOFFLOGO", "1000 LIVES LOCKED"},
    {{Phoenix, Urek, Urek, Urek, Phoenix}, kUrek, "UREKCHEATSLOGO", "KING UREK UNLOCKED"},
    {{Urek, IceScythe, Phoenix, IceScythe, Urek}, kAreos, "AREOSCHEATLOGO", "ANCIENT WARRIOR AREOS UNLOCKED"},
    {{Yeehaw, Yeehaw, Urek, Yeehaw, Yeehaw}, kYeehaw, "YEEHAWCHEATLOGO", "WARRIOR YEEHAW UNLOCKED"},
    {{IceScythe, Urek, Urek, Urek, IceScythe}, kEmeraldKing, "EMKINGCHEATLOGO", "EMERALD KING UNLOCKED"},
    {{Urek, Draconan, Draconan, Draconan, Urek}, kSentry, "SENTRYCHEATLOGO", "WARRIOR SENTRY UNLOCKED"},
    {{Moon, Death, Merciless, Death, Moon}, kRavenfell, "RAVENFELLLOGO", "WARRIOR RAVENFELL UNLOCKED"},
    {{Yeehaw, Yeehaw, Draconan, Yeehaw, Yeehaw}, kGhastly, "GHASTLYLOGO", "WARRIOR GHASTLY UNLOCKED"},
    {{Moon, Merciless, Merciless, Merciless, Moon}, kMerk, "MERKLOGO", "MERK OF THE FUTURE UNLOCKED"},
    {{IceScythe, IceScythe, IceScythe, IceScythe, IceScythe}, kNoHealth, "NOHEALTHLOGO", "NO POWER BARS"},
    {{Draconan, Draconan, Draconan, Draconan, Draconan}, kRavenfellMode, "RVMODELOGO", "RAVENFELL MODE"},
};
inline constexpr int kEntryCount = static_cast<int>(std::size(kEntries));

// The hint line shown is global.showcheat, 0 to 10. Hint 7 misspells a name
// and hint 9 has one MOON too many: they are printed as the game has them.
inline constexpr const char* kHints[] = {
    "ENTER CHEAT: DRACONAN, PHOENIX, DRACONAN, PHOENIX, DRACONAN",
    "ENTER CHEAT: UREK, ICE SCYTHE, PHOENIX,ICE SCYTHE, UREK",
    "ENTER CHEAT: MR.YEEHAW, MR.YEEHAW, UREK, MR.YEEHAW, MR.YEEHAW",
    "ENTER CHEAT: PHOENIX, MERCILESS,MERCILESS, MERCILESS, PHOENIX",
    "ENTER CHEAT: DEATH, DEATH, DEATH, DEATH, DEATH",
    "ENTER CHEAT: ICE SCYTHE, UREK, UREK, UREK, ICE SCYTHE",
    "ENTER CHEAT: MOON, MERCILESS, MERCILESS, MERCILESS, MOON",
    "ENTER CHEAT: MR.YEEHAW, MR.YEEHAW, DRACONAN, MR.YEEHA, MR.YEEHAW",
    "ENTER CHEAT:UREK,DRACONAN, DRACONAN, DRACONAN, UREK",
    "ENTER CHEAT: DRACONAN, MOON, MOON, MOON, MOON, DRACONAN",
    "ENTER CHEAT: PHOENIX, UREK, UREK, UREK, PHOENIX",
};
inline constexpr int kHintCount = static_cast<int>(std::size(kHints));

// The symbol names as the hint lines spell them, by frame.
inline constexpr const char* kSymbolNames[kSymbols] = {"MERCILESS", "UREK",       "PHOENIX", "DEATH",
                                                       "DRACONAN",  "ICE SCYTHE", "MOON",    "MR.YEEHAW"};

// The first entry of `entries` whose code the wheels show, or -1.
constexpr int first_match(std::span<const Entry> entries, const Code& wheels) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].code == wheels) return static_cast<int>(i);
  return -1;
}

}  // namespace veldra::cheats
