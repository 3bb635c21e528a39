#pragma once
// The sound test's song table: for each song number the sound played from the
// Tessaro list (global.listrvortessaro 1), the one played from the RV list (0)
// and the title shown under it. The sound names are the sound kit's names
// letter for letter, odd spellings included.
//
// NEXT and PREVIOUS cycle through rows 0 to 32 only. Rows 33 to 35 stay in
// the table (their sounds exist and play like the others) but no button
// reaches them; 34 and 35 have no title.
#include <array>
#include <optional>
#include <string_view>

namespace veldra {

struct SongRow {
  std::string_view tessaro, rv, title;
};

inline constexpr std::array<SongRow, 36> kSongTable = {{
    {"darkwaters", "darkwatersrv", "DARKWATERS"},
    {"timegate", "timegaterv", "TIMEGATE"},
    {"amazonia", "amazoniarv", "AMAZONIA"},
    {"sacredgods", "sacredgodsrv", "THE SACRED GODS"},
    {"warhammer", "warhammerrv", "WARHAMMER"},
    {"chosen", "chosenrv", "THE CHOSEN"},
    {"thearena", "thearenarv", "THE ARENA"},
    {"ancientstorms", "ancientstormsrv", "ANCIENT STORMS"},
    {"lifeandscythe", "lifeandsyctherv", "LIFE AND SCYTHE"},
    {"morthal", "morthalrv", "MORTHAL"},
    {"emeraldnights", "emeraldnightsrv", "EMERALD NIGHTS"},
    {"forestofdarksouls", "forestofdarksoulsrv", "FOREST OF DARK SOULS"},
    {"industriallights", "industriallightsrv", "INDUSTRIAL LIGHT"},
    {"kingdomofdraconan", "kingdomofdraconanrv", "KINGDOM OF DRACONAN"},
    {"landofcoldwater", "landofcoldwaterrv", "LAND OF COLD WATER"},
    {"riverofblood", "riverofbloodrv", "RIVER OF BLOOD"},
    {"quicksands", "quicksandsrv", "QUICKSANDS"},
    {"sorrow", "sorrowrv", "SORROW"},
    {"stoneheights", "stoneheightsrv", "STONEHEIGHTS"},
    {"underground", "undergroundrv", "UNDERGROUND"},
    {"tremor", "tremorrv", "TREMOR"},
    {"thecrypts", "thecryptsrv", "THE CRYPTS"},
    {"conquered", "conqueredrv", "CONQUERED"},
    {"deathofaking", "deathofakingrv", "DEATH OF A KING"},
    {"sundrop", "sundroprv", "SUNDROPS"},
    {"maji", "majirv", "MAJI"},
    {"victorious", "victoriousrv", "VICTORIOUS"},
    {"theharpandtrumpetofkaldor", "theharpandtrumpetofkaldorrv", "THE HARP AND TRUMPET OF KALDOR"},
    {"coldmoon", "coldmoonrv", "COLDMOON"},
    {"beyondthewaters", "beyondthewatersrv", "BEYOND THE WATERS"},
    {"draconan", "draconanrv", "DRACONAN"},
    {"emperor", "emperorrv", "EMPEROR"},
    {"forthedead", "forthedeadrv", "FOR THE DEAD"},
    // Never reached by NEXT or PREVIOUS.
    {"kingsparadise", "kingsparadiserv", "KINGS PARADISE"},
    {"sacredgodsrequiem", "sacredgodscutrv", ""},
    {"yearofthephoenix", "yearofthephoenixrv", ""},
}};

// The last number NEXT reaches before it wraps to 0.
inline constexpr int kLastCycledSong = 32;

// The row of song `number`, or nullopt when the number names none (a value
// from outside, such as a loaded save, may be anything).
std::optional<SongRow> song_row(double number);

// The sound of song `number` on `list` (1 Tessaro, 0 RV); empty when either
// names nothing.
std::string_view song_sound(double number, double list);

// NEXT and PREVIOUS: one row on, 33 becoming 0; one row back, -1 becoming 32.
// A number outside the cycle steps into it.
int next_song(double number);
int previous_song(double number);

}  // namespace veldra
