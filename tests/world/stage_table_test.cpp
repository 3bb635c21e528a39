// The stage table as data: the rows the world map's covers, tiles and lines
// are read from, with the game's irregular rows kept as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "assets/load_assets.hpp"
#include "world/stage_table.hpp"

namespace veldra::map {
namespace {

// Compares the characters of the name and gives null when no row has it, so callers check before
// reading the row.
const CoverRow* cover_named(std::string_view name) {
  const auto* r = std::ranges::find(kCoverRows, name, &CoverRow::name);
  return r == std::end(kCoverRows) ? nullptr : r;
}

// The counts fit together: 71 tiles less the one without a description, less one for the two that
// share a line, show 69 descriptions, and the five shown by none make 74.
TEST(StageTable, RowCounts) {
  EXPECT_EQ(std::size(kCoverRows), 70u);
  EXPECT_EQ(std::size(kTileRows), 71u);
  EXPECT_EQ(std::size(kDescriptionRows), 74u);
  EXPECT_EQ(std::ranges::count_if(kTileRows, [](const TileRow& t) { return t.tint != kNoTint; }), 17);
}

TEST(StageTable, TilesAreTheSpotsInOrderAndEachCoverMakesItsOwn) {
  // Tile numbers run without a gap from 581 to 651, so a tile's index is its number less 581. A
  // row inserted or moved breaks this.
  for (int i = 0; i < 71; ++i) EXPECT_EQ(kTileRows[i].number, 581 + i);
  std::set<int> covered;
  for (const CoverRow& c : kCoverRows) {
    ASSERT_NE(tile_row(c.tile), nullptr) << c.name;
    // 70 covers making 70 different tiles out of 71 leave exactly one tile uncovered, the one
    // named below.
    EXPECT_TRUE(covered.insert(c.tile).second) << c.name << " makes a tile another cover makes";
  }
  EXPECT_FALSE(covered.contains(obj::THREESEASECOND));  // the one spot without a cover
}

TEST(StageTable, EveryFlagIsAGlobalOfItsOwn) {
  std::set<std::string_view> flags;
  for (const CoverRow& c : kCoverRows) {
    // Looks the flag up by its member pointer, which ties the cover to the global's name, start
    // value and reset mark.
    const auto* f = std::ranges::find(kGlobalFields, c.flag, &GlobalField::member);
    ASSERT_NE(f, std::end(kGlobalFields)) << c.name;
    // Two covers sharing a flag would open together, so each must read its own.
    EXPECT_TRUE(flags.insert(f->name).second) << c.name;
    EXPECT_TRUE(f->name.starts_with("to")) << c.name << " reads " << f->name;
    EXPECT_EQ(f->start, 0) << f->name;
    // Starting at 0 keeps a cover locked at first, and the PRESENTS mark says a new game clears
    // the flag again.
    EXPECT_TRUE(f->set_by_presents) << f->name;
  }
}

// The game keeps a few unlock flags that no cover reads.
TEST(StageTable, EveryUnlockFlagButSixOpensACover) {
  std::set<std::string_view> unread;
  for (const GlobalField& f : kGlobalFields) {
    if (!f.name.starts_with("to")) continue;
    if (std::ranges::find(kCoverRows, f.member, &CoverRow::flag) == std::end(kCoverRows)) unread.insert(f.name);
  }
  // Compared as a whole set, so it fails both when a new flag has no cover and when one of these
  // six gains one. With the 70 flags that covers read, that makes 76 whose names begin with "to".
  EXPECT_EQ(unread, (std::set<std::string_view>{"toiceboss", "toseaone", "toseatwo", "toseathree", "toseaboss",
                                                 "tophoenixone"}));
}

TEST(StageTable, EveryTileRoomIsInTheSceneOrder) {
  // Reads the order straight from the source assets. If the file cannot be opened the text stays
  // empty, and the tiles' rooms are then not found, so the test does not pass by default.
  std::ifstream in(std::string(VELDRA_SOURCE_ASSETS) + "/scenes/order.txt");
  std::stringstream text;
  text << in.rdbuf();
  const auto order = read_scene_order(text.str());
  // Asks only that the room is listed in the order, not that a scene for it exists.
  for (const TileRow& t : kTileRows) EXPECT_NE(std::ranges::find(order, t.room), order.end()) << t.name << " enters " << t.room;
}

TEST(StageTable, EveryDescriptionATileNamesExistsAndFiveAreShownByNone) {
  std::set<int> shown;
  for (const TileRow& t : kTileRows) {
    // A tile may have no line at all; that is allowed and is skipped, not counted as a missing
    // description.
    if (t.description == kNoDescription) continue;
    EXPECT_NE(description_row(t.description), nullptr) << t.name;
    shown.insert(t.description);
  }
  std::set<std::string> unshown;
  for (const DescriptionRow& d : kDescriptionRows)
    if (!shown.contains(d.number)) unshown.insert(d.name);
  EXPECT_EQ(unshown, (std::set<std::string>{"JUNGLEONEDESCRIBE", "JUNGLETWODESCRIBE", "JUNGLETHREEDESCRIBE",
                                             "COLDBOSSDESCRIBE", "PHOENIXONEDESCRIBE"}));
}

// The game's own texts and spellings, odd ones included.
TEST(StageTable, IrregularRowsAsTheGameHasThem) {
  struct Line {
    int tile;
    const char* description;
    const char* text;
  };
  // Spellings and spacing are part of the data, such as the double space before STAGE 3. THREESEA
  // and THREESEASECOND lead to one and the same description.
  const Line lines[] = {
      {obj::ONEDARKNESS, "DRACONANONEDESCRIBE", "KINGDOM OF DRACONAN - STAGE1"},
      {obj::THREEDARKNESS, "DRACONANFINALDESCRIBE", "KINGDOM OF DRACONAN -  STAGE 3"},
      {obj::ONETOMBSANDS, "SANDTOMBONEDESRCRIBE", "SAND TOMB OF KAH - STAGE 1"},
      {obj::TWOZEOSEK, "ISLANDWODESCRIBE", "ISLAND OF THE KING - STAGE 2"},
      {obj::TWOEMERALD, "EMERLDTWODESCRIBE", "EMERALD NIGHTS - STAGE 2"},
      {obj::TWOSEA, "DARKWATERSTWOSESCRIBE", "DARKWATERS - STAGE 2"},
      {obj::BOSSCOLDMOON, "COLDMOONBOSS", "COLDMOON CAVERNS - THE GREAT PENGUIN"},
      {obj::THREESEA, "DARKWATERSTHREEDESCRIBE", "DARKWATERS - STAGE 3"},
      {obj::THREESEASECOND, "DARKWATERSTHREEDESCRIBE", "DARKWATERS - STAGE 3"},
      {obj::BOSSDEMONSKULL, "RIVERBOSSDESCRIBE", "RIVER OF BLOOD - WINGED DEMON AND THE TWO HEADED SKELETON"},
      {obj::ONEBATTLE, "BATTLEDESCRIBE", "ENTER THE DARKTHRONE"},
  };
  for (const Line& l : lines) {
    // Goes from the tile's number to its row, and from the description number there to the line's
    // row, so a wrong link fails as well as a changed text.
    const DescriptionRow* d = description_row(tile_row(l.tile)->description);
    ASSERT_NE(d, nullptr) << l.description;
    EXPECT_STREQ(d->name, l.description);
    EXPECT_STREQ(d->text, l.text);
  }
  EXPECT_EQ(tile_row(obj::BOSSCOLDMOONGRASS)->description, kNoDescription);
  struct Room {
    int tile;
    const char* room;
  };
  // Rooms are found by exact spelling, so a name tidied in the table alone would no longer match
  // the scene order.
  const Room rooms[] = {
      {obj::BOSSDEMONSKULL, "RIVERBOSSLLOADER"}, {obj::BOSSCOLDMOONGRASS, "COLMOONPASTURESBOSS"},
      {obj::ONERIVER, "RIVERCUTSCENEA"},          {obj::BOSSDARKNESS, "DARKNESSBEHOLDERPRE"},
      {obj::THREESEA, "DARKWATERTHREE"},          {obj::THREESEASECOND, "DARKWATERTHREE"},
  };
  for (const Room& r : rooms) EXPECT_STREQ(tile_row(r.tile)->room, r.room);
  const char* const unshown[][2] = {
      {"JUNGLEONEDESCRIBE", "IDESHA THE LOST WORLD - STAGE 1"},
      {"JUNGLETWODESCRIBE", "IDESHA THE LOST WORLD - STAGE 2"},
      {"JUNGLETHREEDESCRIBE", "IDESHA THE LOST WORLD - STAGE 3"},
      {"COLDBOSSDESCRIBE", "LAND OF COLD WATER - FROST DEMON"},
  };
  // No tile leads to these rows, so they are looked up by name instead.
  for (const auto& [name, text] : unshown) {
    const auto* d = std::ranges::find(kDescriptionRows, std::string_view(name), &DescriptionRow::name);
    ASSERT_NE(d, std::end(kDescriptionRows)) << name;
    EXPECT_STREQ(d->text, text);
  }
}

TEST(StageTable, DrawRulesOfTheFourExceptions) {
  for (const DescriptionRow& d : kDescriptionRows) {
    const std::string_view n = d.name;
    // The four names are picked out one by one, and the remaining 70 of the 74 rows must follow
    // the view. Comparing through a string_view compares characters, not pointers.
    const DescriptionRule want = n == "LOSTWORLDONEDESCRIBE" ? DescriptionRule::FixedWhite
                                 : n == "LOSTWORLDTWODESCRIBE" || n == "LOSTWORLDTHREEDESCRIBE"
                                     ? DescriptionRule::FixedCurrentColour
                                 : n == "PHOENIXONEDESCRIBE" ? DescriptionRule::PhoenixLines
                                                             : DescriptionRule::FollowView;
    EXPECT_EQ(d.rule, want) << n;
  }
}

TEST(StageTable, TintsOfCoversAndStageOneTiles) {
  struct Tint {
    const char* cover;
    int cover_tint;
    int tile_tint;
  };
  // Cover and tile tints are independent: GREYONEWARHAMMER has the same on both, GREYONETOMBSANDS
  // a different one on each, and GREYONESEA a tint that is gone once the stage opens.
  const Tint tints[] = {
      {"GREYONEWARHAMMER", 12632256, 12632256}, {"GREYONETOMBSANDS", 6384950, 6710327},
      {"GREYONESEA", 16777175, kNoTint},        {"GREYWATERBOSS", 16777175, kNoTint},
      {"GREYTWOSEA", 16777175, kNoTint},        {"GREYBOSSWARHAMMER", kNoTint, kNoTint},
      {"GREYDARKONE", 8388672, kNoTint},        {"GREYDARKTWO", 8388672, kNoTint},
      {"GREYDARKFINAL", kNoTint, kNoTint},      {"GREYDARKBOSS", kNoTint, kNoTint},
      {"GREYBATTLE", 8388672, 8388672},         {"GREYMOONGRASSONE", 12615680, 12615680},
      {"GREYICETHREE", 16777162, kNoTint},      {"GREYONEFIERY", 16711808, 16711808},
  };
  for (const Tint& t : tints) {
    const CoverRow* c = cover_named(t.cover);
    ASSERT_NE(c, nullptr) << t.cover;
    EXPECT_EQ(c->tint, t.cover_tint) << t.cover;
    EXPECT_EQ(tile_row(c->tile)->tint, t.tile_tint) << t.cover;
  }
  // Boss covers set no tint, but the Darkwaters one.
  for (const CoverRow& c : kCoverRows) {
    const std::string_view room = tile_row(c.tile)->room;
    // A boss cover is known by the room its tile enters. Most go through a scene ending in LOADER;
    // the other three enter DARKNESSBEHOLDERPRE, DARKWATERBOSS and COLMOONPASTURESBOSS, which that
    // ending does not catch.
    const bool boss = c.tile == obj::BOSSDARKNESS || room.ends_with("LOADER") || room == "DARKWATERBOSS" ||
                      room == "COLMOONPASTURESBOSS";
    if (boss && c.number != obj::GREYWATERBOSS) {
      EXPECT_EQ(c.tint, kNoTint) << c.name;
    }
  }
}

TEST(StageTable, OnlyTheSacredGodsTilesWaitForTheGodsAndOnlyTheFinalTileEntersUnderB) {
  for (const TileRow& t : kTileRows) {
    // The range takes in both ends, so three tiles carry the Gods rule and the last tile, 651, the
    // Final one, leaving 67 as plain stages. Renumbering the tiles means changing these numbers
    // too.
    const TileRule want = t.number >= 593 && t.number <= 595 ? TileRule::Gods
                          : t.number == 651                  ? TileRule::Final
                                                             : TileRule::Stage;
    EXPECT_EQ(t.rule, want) << t.name;
  }
}

}  // namespace
}  // namespace veldra::map
