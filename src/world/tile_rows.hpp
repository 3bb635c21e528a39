/*
 * Ties each tile of the world map to its object number, picture, room, description and tint, and
 * to the rule the cursor follows on it. Nothing here runs: the table is constant data for other
 * code to read, and as it is inline constexpr, the source files that include it share one copy and
 * a row can hold only values known at compile time. The lands do not all stand in one block. The
 * Darkwaters tiles are spread among the others, so a tile's place cannot be worked out from its
 * land and stage.
 */
#pragma once
// The stage tiles of the world map in spot order: the room A enters, the
// line B shows and the tint the stage-one tiles set at their creation.
#include "world/land_tints.hpp"
#include "world/objects.hpp"

namespace veldra::map {

// Zero stands for "no object" here, so a row's description has to be compared with this before it
// is used as an object number. BOSSCOLDMOONGRASS is the one row that has it. The mark holds only
// as long as no description object is numbered 0.
inline constexpr int kNoDescription = 0;  // B only removes the line on screen

// How the cursor treats the tile: a stage tile enters on A with B up; the
// Sacred Gods tiles act only while `igotgods` is 1; the final tile enters on A
// whether or not B is held.
enum class TileRule : unsigned char { Stage, Gods, Final };

// The rows fill these fields by position, so the order here and the order in the table must change
// together. The three texts share one type, and so do the description and the tint: two of them
// swapped in a row would still compile and give the tile the wrong picture, room or colour. A row
// that left out its last value would get TileRule::Stage, the enumerator with the value 0.
struct TileRow {
  // This is what tells two tiles apart. THREESEA and THREESEASECOND have the same picture, room,
  // description, tint and rule, and differ only in number and name, so a tile has to be looked up
  // by its number and not by where it leads.
  int number;
  // The same word as the obj:: constant beside it, written again as text because a constant's name
  // cannot be read back from its value. The compiler does not compare the two, so a renamed
  // constant leaves this text as it was.
  const char* name;
  // Nearly always the name in small letters, but it cannot be derived that way: THREESEASECOND
  // shows "threesea", the picture of THREESEA, and lower-casing its name would give
  // "threeseasecond" instead.
  const char* sprite;
  // Written out in full because it does not follow from the tile's name: ONERIVER leads to
  // RIVERCUTSCENEA and ONEDUNGEON to MOONNIGHTBRIDGE. Nor is it unique. DARKWATERTHREE stands in
  // two rows, so a search from a room back to its tile would meet THREESEA first and never tell
  // which of the two was used.
  const char* room;
  // The constants follow no single pattern, as HAMMERONEDESCRIBE for ONEWARHAMMER and COLDMOONBOSS
  // for BOSSCOLDMOON show, so copy the exact name from the object list when adding a row. Two
  // tiles may share one description, as both ways into the third Darkwaters stage do.
  int description;  // a stage description object, or kNoDescription
  // A tile being the first of its land does not promise a tint: ONESEA and ONEDARKNESS have
  // kNoTint, while ONEBATTLE, the row just before ONEDARKNESS, carries kDarkthroneTint. Second,
  // third and boss tiles all have kNoTint.
  int tint;         // set at creation; kNoTint keeps the picture's colours
  // Kept as a field of its own because the other values do not reveal it. BOSSSEA and BOSSDARKNESS
  // are both boss tiles, yet the first is Stage and the second is the only Final row. Gods belongs
  // to ONEGODS, TWOGODS and THREEGODS.
  TileRule rule;
};

// Spot 634 has no cover: it is a second way into the third Darkwaters stage.
inline constexpr TileRow kTileRows[] = {
    {obj::ONEWARHAMMER, "ONEWARHAMMER", "onewarhammer", "WARHAMMERONE", obj::HAMMERONEDESCRIBE, kWarhammerTint, TileRule::Stage},
    {obj::TWOWARHAMMER, "TWOWARHAMMER", "twowarhammer", "WARHAMMERTWO", obj::HAMMERTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREEWARHAMMER, "THREEWARHAMMER", "threewarhammer", "WARHAMMERTHREE", obj::HAMMERTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSWARHAMMER, "BOSSWARHAMMER", "bosswarhammer", "OGREBOSSLOADER", obj::WARHAMMERBOSSDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONEFOREST, "ONEFOREST", "oneforest", "DARKSOULSONE", obj::FORESTONEDESCRIBE, kForestTint, TileRule::Stage},
    {obj::TWOFOREST, "TWOFOREST", "twoforest", "DARKSOULSTWO", obj::FORESTTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREEFOREST, "THREEFOREST", "threeforest", "DARKSOULSTHREE", obj::FORESTTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSFOREST, "BOSSFOREST", "bossforest", "HORDEBOSSLOADER", obj::FORESTBOSSDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONEFIERYSKIES, "ONEFIERYSKIES", "onefieryskies", "INDUSTRIALLIGHTONE", obj::INDUSTRIALONEDESCRIBE, kIndustrialLightTint, TileRule::Stage},
    {obj::TWOFIERYSKIES, "TWOFIERYSKIES", "twofieryskies", "INDUSTRIALLIGHTTWO", obj::INDUSTRIALTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREEFIERYSKIES, "THREEFIERYSKIES", "threefieryskies", "INDUSTRIALLIGHTTHREE", obj::INDUSTRIALTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSFIERY, "BOSSFIERY", "bossfiery", "MANOBLUEBOSSLOADER", obj::INDUSTRIALBOSSDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONEGODS, "ONEGODS", "onegods", "SACREDGODSONE", obj::GODSONEDESCRIBE, kSacredGodsTint, TileRule::Gods},
    {obj::TWOGODS, "TWOGODS", "twogods", "SACREDGODSTWO", obj::GODSTWODESCRIBE, kNoTint, TileRule::Gods},
    {obj::THREEGODS, "THREEGODS", "threegods", "SACREDGODSTHREE", obj::GODSTHREEDESCRIBE, kNoTint, TileRule::Gods},
    {obj::ONETOMBSANDS, "ONETOMBSANDS", "onetombsands", "SANDTOMBSOFKAHONE", obj::SANDTOMBONEDESRCRIBE, kSandTombTileTint, TileRule::Stage},
    {obj::TWOTOMBSANDS, "TWOTOMBSANDS", "twotombsands", "SANDTOMBSOFKAHTWO", obj::SANDTOMBTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREETOMBSANDS, "THREETOMBSANDS", "threetombsands", "SANDTOMBSOFKAHTHREE", obj::SANDTOMBTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSTOMBSANDS, "BOSSTOMBSANDS", "bosstombsands", "SANDTOMBOFKAHLOADER", obj::SANDTOMBBOSSDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONESANDS, "ONESANDS", "onesands", "SANDSOFVELDRAONE", obj::SANDSONEDESCRIBE, kSandsOfDoomTint, TileRule::Stage},
    {obj::TWOSANDS, "TWOSANDS", "twosands", "SANDSOFVELDRATWO", obj::SANDSTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREESANDS, "THREESANDS", "threesands", "SANDSOFVELDRATHREE", obj::SANDSTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSSANDS, "BOSSSANDS", "bosssands", "WINDGODBOSSLOADER", obj::SANDSBOSSDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONESEA, "ONESEA", "onesea", "DARKWATERONE", obj::DARKWATERSONEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONEZEOSEK, "ONEZEOSEK", "onezeosek", "WATERFRONTONE", obj::ISLANDONEDESCRIBE, kIslandTint, TileRule::Stage},
    {obj::TWOZEOSEK, "TWOZEOSEK", "twozeosek", "WATERFRONTTWO", obj::ISLANDWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREEZEOSEK, "THREEZEOSEK", "threezeosek", "WATERFRONTTHREE", obj::ISLANDTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSZEO, "BOSSZEO", "bosszeo", "KINGOFTHESEASBOSSLOADER", obj::ISLANDBOSSDESCRIBE, kNoTint, TileRule::Stage},
    {obj::TWOSEA, "TWOSEA", "twosea", "DARKWATERTWO", obj::DARKWATERSTWOSESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONERIVER, "ONERIVER", "oneriver", "RIVERCUTSCENEA", obj::RIVERONEDESCRIBE, kRiverOfBloodTint, TileRule::Stage},
    {obj::TWORIVER, "TWORIVER", "tworiver", "RIVEROFDEATHTWO", obj::RIVERTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREERIVER, "THREERIVER", "threeriver", "RIVEROFDEATHTHREE", obj::RIVERTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSDEMONSKULL, "BOSSDEMONSKULL", "bossdemonskull", "RIVERBOSSLLOADER", obj::RIVERBOSSDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONEUNDERGROUND, "ONEUNDERGROUND", "oneunderground", "ROTTENUNDERGROUNDONE", obj::UNDERGROUNDONEDESCRIBE, kUndergroundTint, TileRule::Stage},
    {obj::TWOUNDERGROUND, "TWOUNDERGROUND", "twounderground", "ROTTENUNDERGROUNDTWO", obj::UNDERGROUNDTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREEUNDERGROUND, "THREEUNDERGROUND", "threeunderground", "ROTTENUNDERGROUNDTHREE", obj::UNDERGROUNDTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSCREEPERS, "BOSSCREEPERS", "bosscreepers", "ROTTENUNDERGROUNDBOSSLOADER", obj::UNDERGROUNDBOSSDESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREESEA, "THREESEA", "threesea", "DARKWATERTHREE", obj::DARKWATERSTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONEDUNGEON, "ONEDUNGEON", "onedungeon", "MOONNIGHTBRIDGE", obj::DUNGEONONEDESCRIBE, kBrimstoneTint, TileRule::Stage},
    {obj::TWODUNGEON, "TWODUNGEON", "twodungeon", "BRIMSTONEDUNGEONS", obj::DUNGEONTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREEDUNGEON, "THREEDUNGEON", "threedungeon", "BRIMSTONECOURTYARD", obj::DUNGEONTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSDUNGEON, "BOSSDUNGEON", "bossdungeon", "DUNGEONBOSSLOADER", obj::DUNGEONBOSSDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONESTONEHEIGHTS, "ONESTONEHEIGHTS", "onestoneheights", "STONEHEIGHTSONE", obj::HEIGHTSONEDESCRIBE, kStoneHeightsTint, TileRule::Stage},
    {obj::TWOSTONEHEIGHTS, "TWOSTONEHEIGHTS", "twostoneheights", "STONEHEIGHTSTWO", obj::HEIGHTSTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREESTONEHEIGHTS, "THREESTONEHEIGHTS", "threestoneheights", "STONEHEIGHTSTHREE", obj::HEIGHTSTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSHEIGHTS, "BOSSHEIGHTS", "bossheights", "STONEHEIGHTSLOADER", obj::HEIGHTSBOSSDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONEEMERALD, "ONEEMERALD", "oneemerald", "EMERALDSTONESONE", obj::EMERALDONEDESCRIBE, kEmeraldNightsTint, TileRule::Stage},
    {obj::TWOEMERALD, "TWOEMERALD", "twoemerald", "EMERALDSTONESTWO", obj::EMERLDTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREEEMERALD, "THREEEMERALD", "threeemerald", "EMERALDSTONESTHREE", obj::EMERALDTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSEMERALD, "BOSSEMERALD", "bossemerald", "EMERALDSTONESLOADER", obj::EMERALDBOSSDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONEJUNGLE, "ONEJUNGLE", "onejungle", "JUNGLEOFMONSTERSONE", obj::LOSTWORLDONEDESCRIBE, kLostWorldTint, TileRule::Stage},
    {obj::TWOJUNGLE, "TWOJUNGLE", "twojungle", "JUNGLEOFMONSTERSTWO", obj::LOSTWORLDTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREEJUNGLE, "THREEJUNGLE", "threejungle", "JUNGLEOFMONSTERSTHREE", obj::LOSTWORLDTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREESEASECOND, "THREESEASECOND", "threesea", "DARKWATERTHREE", obj::DARKWATERSTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSSEA, "BOSSSEA", "bosssea", "DARKWATERBOSS", obj::DARKWATERSBOSSDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONECOLDMOON, "ONECOLDMOON", "onecoldmoon", "COLDMOONCAVERNSONE", obj::COLDMOONONEDESCRIBE, kColdmoonCavernsTint, TileRule::Stage},
    {obj::TWOCOLDMOON, "TWOCOLDMOON", "twocoldmoon", "COLDMOONCAVERNSTWO", obj::COLDMOONTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREECOLDMOON, "THREECOLDMOON", "threecoldmoon", "COLDMOONCAVERNSTHREE", obj::COLDMOONTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSCOLDMOON, "BOSSCOLDMOON", "bosscoldmoon", "COLDMOONCAVERNSLOADER", obj::COLDMOONBOSS, kNoTint, TileRule::Stage},
    {obj::ONECOLDMOONGRASS, "ONECOLDMOONGRASS", "onecoldmoongrass", "COLDMOONPASTURESONE", obj::COLDMOONGRASSONEDESCRIBE, kColdmoonTint, TileRule::Stage},
    {obj::TWOCOLDMOONGRASS, "TWOCOLDMOONGRASS", "twocoldmoongrass", "COLDMOONPASTURESTWO", obj::COLDMOONGRASSTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREECOLDMOONGRASS, "THREECOLDMOONGRASS", "threecoldmoongrass", "COLDMOONPASTURESTHREE", obj::COLDMOONGRASSTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSCOLDMOONGRASS, "BOSSCOLDMOONGRASS", "bosscoldmoongrass", "COLMOONPASTURESBOSS", kNoDescription, kNoTint, TileRule::Stage},
    {obj::ONEICE, "ONEICE", "oneice", "LANDOFCOLDWATERONE", obj::COLDONEDESCRIBE, kColdWaterTint, TileRule::Stage},
    {obj::TWOICE, "TWOICE", "twoice", "LANDOFCOLDWATERTWO", obj::COLDTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREEICE, "THREEICE", "threeice", "LANDOFCOLDWATERTHREE", obj::COLDTHREEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::ONEBATTLE, "ONEBATTLE", "onebattle", "BATTLEFORTHEKINGDOM", obj::BATTLEDESCRIBE, kDarkthroneTint, TileRule::Stage},
    {obj::ONEDARKNESS, "ONEDARKNESS", "onedarkness", "KINGDOMOFDARKNESSONE", obj::DRACONANONEDESCRIBE, kNoTint, TileRule::Stage},
    {obj::TWODARKNESS, "TWODARKNESS", "twodarkness", "KINGDOMOFDARKNESSTWO", obj::DRACONANTWODESCRIBE, kNoTint, TileRule::Stage},
    {obj::THREEDARKNESS, "THREEDARKNESS", "threedarkness", "KINGDOMOFDARKNESSTHREE", obj::DRACONANFINALDESCRIBE, kNoTint, TileRule::Stage},
    {obj::BOSSDARKNESS, "BOSSDARKNESS", "bossdarkness", "DARKNESSBEHOLDERPRE", obj::DRACONANBOSSDESCRIBE, kNoTint, TileRule::Final},
};

}  // namespace veldra::map
