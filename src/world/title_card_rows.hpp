#pragma once
// The title cards as rows: every card draws one text twice, first a copy in
// the copy colour, then the text in the text colour, by the one draw routine
// of title_cards.cpp. A card's object number is its place in this table from
// obj::FIRSTTITLECARD. Texts are the game's own, odd spellings and blanks
// included.
#include <array>
#include <cstdint>

#include "engine/draw.hpp"

namespace veldra::cards {

// Where the card is used; all three kinds draw by the same rule.
enum class Kind : uint8_t { Stage, Loader, Boss };
// View: at the middle of view 0, so it stays on screen while the view
// scrolls. Room: at a fixed point of the scene, the foot of the screen.
enum class Place : uint8_t { View, Room };
// Offset: the copy 2 px left and 2 px lower than the text. OnText: the copy
// at the text's own point, so no shadow shows. None: the text only.
enum class Copy : uint8_t { Offset, OnText, None };

inline constexpr int kTitleFont = 6, kSplashFont = 0;
inline constexpr int kBlack = bgr(0, 0, 0);
inline constexpr int kCream = bgr(231, 227, 203);
inline constexpr int kOlive = bgr(65, 70, 28);
inline constexpr int kViolet = bgr(151, 47, 255);
inline constexpr int kWhite = bgr(255, 255, 255);

struct Row {
  const char* name;
  Kind kind;
  const char* text;
  Place place;
  Copy copy;
  int font = kTitleFont;
  int copy_colour = kBlack;
  int text_colour = kCream;
  const char* copy_text = nullptr;  // nullptr: the copy reads as the text
  bool removed = true;              // LOGODESTROY takes it away

  // One field changed; defined before its callers, as some compilers need
  // for use in constant rows.
  template <class T>
  constexpr Row with(T Row::*field, T value) const {
    Row r = *this;
    r.*field = value;
    return r;
  }

  // The table's differences from the usual card.
  constexpr Row in_font(int f) const { return with(&Row::font, f); }
  constexpr Row copy_in(int c) const { return with(&Row::copy_colour, c); }
  constexpr Row text_in(int c) const { return with(&Row::text_colour, c); }
  constexpr Row copy_reads(const char* t) const { return with(&Row::copy_text, t); }
  constexpr Row stays() const { return with(&Row::removed, false); }
};

using enum Kind;
using enum Place;
using enum Copy;

// In the game's object order.
inline constexpr std::array<Row, 75> kRows{{
    {"LOGOWARHAMMERONE", Stage, "The Warhammer 1", View, Offset},
    {"LOGOWARHAMMERTWO", Stage, "The Warhammer 2", View, Offset},
    {"LOGOWARHAMMERTHREE", Stage, "The Warhammer 3", View, Offset},
    {"LOGODARKOGRELOADER", Loader, "The Dark Ogre", Room, Offset},
    Row{"WARHAMMERDARKOGRE", Boss, "The Dark Ogre", View, Offset}.in_font(kSplashFont),
    {"LOGOHOMEONE", Stage, "Forest of Dark Souls 1", View, Offset},
    {"LOGOHOMETWO", Stage, "Forest of Dark Souls 2", View, Offset},
    Row{"LOGOHOMETHREE", Stage, "Forest of Dark Souls 3", View, Offset}.in_font(kSplashFont),
    {"LOGODARKRIDERLOADER", Loader, "The Rider", Room, Offset},
    Row{"HOMEDARKRIDER", Boss, "The Rider", View, Offset}.in_font(kSplashFont),
    Row{"LOGOCITYONE", Stage, "City of the Indusrial Light 1", View, Offset}.copy_in(kViolet),
    {"LOGOCITYTWO", Stage, "City of the Industrial Light 2", View, Offset},
    {"LOGOCITYTHREE", Stage, "City of the Industrial Light 3", View, Offset},
    Row{"LOGOMANBLUEFIRELOADER", Loader, "Man of Blue Fire", Room, OnText}.stays(),
    {"CITYMANBLUEFIRE", Boss, "Man of Blue Fire", View, None},
    Row{"LOGOJUNGLEONE", Stage, "The Lost World 1", View, Offset}.text_in(kOlive),
    Row{"LOGOJUNGLETWO", Stage, "The Lost World 2", View, Offset}.text_in(kOlive),
    Row{"LOGOJUNGLETHREE", Stage, "The Lost World 3", View, Offset}.text_in(kOlive),
    Row{"LOGOREXLOADER", Loader, "The Carnivore", Room, Offset}.stays(),
    {"JUNGLEREX", Boss, "The Carnivore", View, Offset},
    {"LOGOSANDTOMBONE", Stage, "The Sand Tombs of Kah 1", View, Offset},
    {"LOGOSSANDTOMBTWO", Stage, "The Sand Tombs of Kah 2", View, Offset},
    {"LOGOSSANDTOMBTHREE", Stage, "The Sand Tombs of Kah 3", View, Offset},
    Row{"LOGOSSANDTOMBLOADER", Loader, "Kah of the Sand Tombs", Room, Offset}.stays(),
    {"LOGOSANDSONE", Stage, "The Cursed Sands of Veldra 1", View, Offset},
    Row{"LOGOSANDSTWO", Stage, "The Cursed Sands of Veldra 2", View, Offset}.text_in(kOlive),
    {"LOGOSANDSTHREE", Stage, "The Cursed Sands of Veldra 3", View, Offset},
    Row{"LOGOSANDSLOADER", Loader, "Wind God", Room, Offset}.stays(),
    {"CITYWINDGOD", Boss, "Wind God", View, Offset},
    {"LOGOWATERFRONTONE", Stage, "The King's Paradise 1", View, Offset},
    {"LOGOWATERFRONTTWO", Stage, "The King's Paradise 2", View, Offset},
    {"LOGOWATERFRONTTHREE", Stage, "The King's Paradise 3", View, Offset},
    Row{"LOGOSEABEASTLOADER", Loader, "The Sea King", Room, Offset}.stays(),
    Row{"WATERFRONTSEABEAST", Boss, "The Sea King", View, Offset}.stays(),
    {"LOGORIVERONE", Stage, "The River of Blood 1", View, Offset},
    {"LOGORIVERTWO", Stage, "The River of Blood 2", View, Offset},
    {"LOGORIVERTHREE", Stage, "The River of Blood 3", View, Offset},
    Row{"RIVERSKULLLOADER", Loader, "Cadabar", Room, Offset}.stays(),
    {"RIVERSKULL", Boss, "Cadabar", View, Offset},
    {"LOGOUNDERGOUNDONE", Stage, "The Underground Labyrinth 1", View, Offset},
    {"LOGOUNDERGOUNDTWO", Stage, "The Underground Labyrinth 2", View, Offset},
    {"LOGOUNDERGOUNDTHREE", Stage, "The Underground Labyrinth 3", View, Offset},
    Row{"LOGOCREEPERLOADER", Loader, "The Creepers", Room, Offset}.stays(),
    Row{"UNDERGORUNDCREEPERS", Boss, "The Creepers", View, Offset}.copy_reads("THE CREEPERS").stays(),
    {"LOGODUNGEONONE", Stage, "Moonlight Bridge", View, Offset},
    {"LOGODUNGEONTWO", Stage, "The Brimstone Dungeon", View, Offset},
    {"LOGODUNGEONTHREE", Stage, "The Dungeon Courtyard", View, Offset},
    Row{"LOGODUNGEONBEASTLOADER", Loader, "The Dungeon Beast", Room, Offset}.stays(),
    Row{"LOGODUNGEONBEAST", Boss, "Thye Dungeon Beast", View, Offset}.copy_reads("The Dungeon Beast"),
    {"LOGOSTONEHEIGHTSONE", Stage, "Stone Heights 1", View, Offset},
    {"LOGOSTONEHEIGHTSTWO", Stage, "Stone Heights 2", View, Offset},
    {"LOGOSTONEHEIGHTSTHREE", Stage, "Stone Heights 3", View, Offset},
    Row{"BLINDEICEMANLOADER", Loader, "The Blind Ice Man", Room, OnText}.stays(),
    {"STONEHEIGHTSBLINDICEMAN", Boss, "The Blind Ice Man", View, Offset},
    {"LOGOEMERALDNIGHTSONE", Stage, "Emerald Nights 1", View, Offset},
    {"LOGOEMERALDNIGHTSTWO", Stage, "Emerald Nights 2", View, Offset},
    {"LOGOEMERALDNIGHTSTHREE", Stage, "Emerald Nights 3", View, Offset},
    Row{"LOGOANCIENTEMPERORLOADER", Loader, "The Ancient Tribesman", Room, OnText}.stays(),
    {"EMERALDNIGHTSANCIENTEMPEROR", Boss, "The Ancient Tribesman", View, OnText},
    {"LOGOCOLDMOONONE", Stage, "Coldmoon 1", View, Offset},
    {"LOGODARKWATERSBOSS", Boss, "Darkwater Serpent", View, Offset},
    {"LOGOCOLDMOONTWO", Stage, "Coldmoon 2", View, Offset},
    {"LOGOCOLDMOONTHREE", Stage, "Coldmoon 3", View, Offset},
    {"LOGOCHIEFMOLELOADER", Loader, "Chief Mole", Room, OnText},
    {"CHIEFMOLELOGO", Boss, "Chief Mole", View, Offset},
    {"LOGOCOLDWATERONE", Stage, "Cold Waters 1", View, Offset},
    {"LOGOCOLDWATERTWO", Stage, "Cold Waters 2", View, Offset},
    {"LOGOCOLDWATERTHREE", Stage, "Cold Waters 3", View, Offset},
    Row{"DEMONFROSTLOADER", Loader, "Lord of the Frost", Room, OnText}.stays(),
    {"COLDWATERDEMONFROST", Boss, "Lord of the Frost", View, OnText},
    {"LOGODARKNESSONE", Stage, "The Darkthrone", View, Offset},
    {"LOGODARKNESSTWO", Stage, "The Darkthrone Castle", View, Offset},
    {"LOGODARKNESSTHREE", Stage, "The Darkthrone Castle 2", View, Offset},
    Row{"DRACONANLOADER", Loader, "Draconan - Emperor of the Darkthrone", Room, Offset}.copy_in(kWhite).stays(),
    Row{"DARKNESSDRACONAN", Boss, "Emperor Draconan ", View, Offset}.copy_in(kViolet),
}};

}  // namespace veldra::cards
