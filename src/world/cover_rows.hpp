/*
 * Holds the world map's covers as constant data, so that a cover differs from the others only by
 * its row and needs no code of its own. A row ties together the cover's object type, its look
 * while the stage is locked, the game state field that unlocks the stage and the tile that then
 * takes over. The fields are read through a pointer to member, so the table is bound to no
 * particular GameState and holds no state itself. Changing how a spot looks or opens means editing
 * its row.
 */
#pragma once
// The locked-tile covers of the world map, one per spot but 634. At its
// creation a cover takes its land's tint (or, for the final boss, a random
// frame of its picture); if its stage's flag is exactly 1 it puts the tile
// in its place and goes.
#include "state/game_state.hpp"
#include "world/land_tints.hpp"
#include "world/objects.hpp"

namespace veldra::map {

// A count, not the highest frame number: 9 stands for frames 0 to 8. It has to keep step with the
// greydarkboss picture, because the last row hands it on as random_frames.
inline constexpr int kDarkBossFrames = 9;  // GREYDARKBOSS shows one of frames 0..8

// The rows fill this struct by position, so the field order is fixed by the table below. Name and
// sprite have the same type, and so do tile, tint and random_frames; two of them swapped would
// still compile and give a wrong cover. A new field belongs at the end, where rows that leave it
// out get zero. The array takes its size from its rows, so adding a cover needs no count changed.
struct CoverRow {
  // The cover's own object type, not that of the tile beneath it. It should appear in one row
  // only, or two rows would describe the same cover. Rows of one land are not always neighbours:
  // the sea covers stand apart, with the Zeo rows between the first and the second.
  int number;
  // Spelled exactly like the constant in number, and to be changed together with it. The pointer
  // refers to a string literal, so it stays valid for the whole run and nobody has to free it.
  const char* name;
  // The rows share the picture "greytile" except GREYDARKBOSS, which has its own. With a shared
  // picture, the tint is what sets one land's covers apart from another's, so a change to that
  // picture shows on nearly the whole map.
  const char* sprite;
  // Points to a field of GameState and needs a state to be read: state.*flag. For GREYONEFOREST
  // that is toforestone; at 1 the cover gives way to ONEFOREST, while at 0 or 2 it stays. The
  // field cannot be worked out from the cover's name: GREYBOSSFOREST reads toforestthreea,
  // GREYDEMONBOSS reads toriverthreea and GREYDARKFINAL reads todarkthree. Check the row itself
  // before renaming or reusing a flag.
  double GameState::*flag;  // opens the stage when it is 1
  // An object type, like number. Its name does not always follow the cover's: GREYONEZEO gives
  // ONEZEOSEK but GREYZEOBOSS gives BOSSZEO, and GREYBOSSKAH gives BOSSTOMBSANDS.
  int tile;                 // put at the cover's own position
  // One colour per land, used by its ordinary stages. Some constants go by another name than the
  // rows: the fiery covers use kIndustrialLightTint, the dungeon ones kBrimstoneTint and the
  // jungle ones kLostWorldTint. The two moon lands are easily mixed up: GREYMOONONE takes
  // kColdmoonCavernsTint, GREYMOONGRASSONE takes kColdmoonTint.
  int tint;                 // kNoTint: the picture's colours
  // Only GREYDARKBOSS sets this, to kDarkBossFrames, and it goes with kNoTint there; no row has
  // both a tint and random frames. A value of 1 would look the same as 0, since frame 0 is then
  // the only choice.
  int random_frames;        // 0: frame 0; n: a random frame 0..n-1
};

// Boss covers are untinted but the Darkwaters one; so is GREYDARKFINAL.
inline constexpr CoverRow kCoverRows[] = {
    {obj::GREYONEWARHAMMER, "GREYONEWARHAMMER", "greytile", &GameState::towarhammerone, obj::ONEWARHAMMER, kWarhammerTint, 0},
    {obj::GREYTWOWARHAMMER, "GREYTWOWARHAMMER", "greytile", &GameState::towarhammertwo, obj::TWOWARHAMMER, kWarhammerTint, 0},
    {obj::GREYTHREEWARHAMMER, "GREYTHREEWARHAMMER", "greytile", &GameState::towarhammerthree, obj::THREEWARHAMMER, kWarhammerTint, 0},
    {obj::GREYBOSSWARHAMMER, "GREYBOSSWARHAMMER", "greytile", &GameState::towarhammerboss, obj::BOSSWARHAMMER, kNoTint, 0},
    {obj::GREYONEFOREST, "GREYONEFOREST", "greytile", &GameState::toforestone, obj::ONEFOREST, kForestTint, 0},
    {obj::GREYTWOFOREST, "GREYTWOFOREST", "greytile", &GameState::toforesttwo, obj::TWOFOREST, kForestTint, 0},
    {obj::GREYTHREEFOREST, "GREYTHREEFOREST", "greytile", &GameState::toforestthree, obj::THREEFOREST, kForestTint, 0},
    {obj::GREYBOSSFOREST, "GREYBOSSFOREST", "greytile", &GameState::toforestthreea, obj::BOSSFOREST, kNoTint, 0},
    {obj::GREYONEFIERY, "GREYONEFIERY", "greytile", &GameState::tofieryone, obj::ONEFIERYSKIES, kIndustrialLightTint, 0},
    {obj::GREYTWOFIERY, "GREYTWOFIERY", "greytile", &GameState::tofierytwo, obj::TWOFIERYSKIES, kIndustrialLightTint, 0},
    {obj::GREYTHREEFIERY, "GREYTHREEFIERY", "greytile", &GameState::tofierythree, obj::THREEFIERYSKIES, kIndustrialLightTint, 0},
    {obj::GREYBOSSFIERY, "GREYBOSSFIERY", "greytile", &GameState::tofieryboss, obj::BOSSFIERY, kNoTint, 0},
    {obj::GREYONEGODS, "GREYONEGODS", "greytile", &GameState::togodsone, obj::ONEGODS, kSacredGodsTint, 0},
    {obj::GREYTWOGODS, "GREYTWOGODS", "greytile", &GameState::togodstwo, obj::TWOGODS, kSacredGodsTint, 0},
    {obj::GREYTHREEGODS, "GREYTHREEGODS", "greytile", &GameState::togodsthree, obj::THREEGODS, kSacredGodsTint, 0},
    {obj::GREYONETOMBSANDS, "GREYONETOMBSANDS", "greytile", &GameState::tosandtombone, obj::ONETOMBSANDS, kSandTombTint, 0},
    {obj::GREYTWOTOMBSANDS, "GREYTWOTOMBSANDS", "greytile", &GameState::tosandtombtwo, obj::TWOTOMBSANDS, kSandTombTint, 0},
    {obj::GREYTHREETOMBSANDS, "GREYTHREETOMBSANDS", "greytile", &GameState::tosandtombthree, obj::THREETOMBSANDS, kSandTombTint, 0},
    {obj::GREYBOSSKAH, "GREYBOSSKAH", "greytile", &GameState::tosandtombboss, obj::BOSSTOMBSANDS, kNoTint, 0},
    {obj::GREYONESANDS, "GREYONESANDS", "greytile", &GameState::tosandsone, obj::ONESANDS, kSandsOfDoomTint, 0},
    {obj::GREYTWOSANDS, "GREYTWOSANDS", "greytile", &GameState::tosandstwo, obj::TWOSANDS, kSandsOfDoomTint, 0},
    {obj::GREYTHREESANDS, "GREYTHREESANDS", "greytile", &GameState::tosandsthree, obj::THREESANDS, kSandsOfDoomTint, 0},
    {obj::GREYBOSSSANDS, "GREYBOSSSANDS", "greytile", &GameState::tosandsboss, obj::BOSSSANDS, kNoTint, 0},
    {obj::GREYONESEA, "GREYONESEA", "greytile", &GameState::todarkwatersone, obj::ONESEA, kDarkwatersTint, 0},
    {obj::GREYONEZEO, "GREYONEZEO", "greytile", &GameState::tozeoone, obj::ONEZEOSEK, kIslandTint, 0},
    {obj::GREYTWOZEO, "GREYTWOZEO", "greytile", &GameState::tozeotwo, obj::TWOZEOSEK, kIslandTint, 0},
    {obj::GREYTHREEZEO, "GREYTHREEZEO", "greytile", &GameState::tozeothree, obj::THREEZEOSEK, kIslandTint, 0},
    {obj::GREYZEOBOSS, "GREYZEOBOSS", "greytile", &GameState::tozeoboss, obj::BOSSZEO, kNoTint, 0},
    {obj::GREYTWOSEA, "GREYTWOSEA", "greytile", &GameState::todarkwaterstwo, obj::TWOSEA, kDarkwatersTint, 0},
    {obj::GREYONERIVER, "GREYONERIVER", "greytile", &GameState::toriverone, obj::ONERIVER, kRiverOfBloodTint, 0},
    {obj::GREYTWORIVER, "GREYTWORIVER", "greytile", &GameState::torivertwo, obj::TWORIVER, kRiverOfBloodTint, 0},
    {obj::GREYTHREERIVER, "GREYTHREERIVER", "greytile", &GameState::toriverthree, obj::THREERIVER, kRiverOfBloodTint, 0},
    {obj::GREYDEMONBOSS, "GREYDEMONBOSS", "greytile", &GameState::toriverthreea, obj::BOSSDEMONSKULL, kNoTint, 0},
    {obj::GREYONEGROUND, "GREYONEGROUND", "greytile", &GameState::togroundone, obj::ONEUNDERGROUND, kUndergroundTint, 0},
    {obj::GREYTWOGROUND, "GREYTWOGROUND", "greytile", &GameState::togroundtwo, obj::TWOUNDERGROUND, kUndergroundTint, 0},
    {obj::GREYTHREEGROUND, "GREYTHREEGROUND", "greytile", &GameState::togroundthree, obj::THREEUNDERGROUND, kUndergroundTint, 0},
    {obj::GREYGROUNDBOSS, "GREYGROUNDBOSS", "greytile", &GameState::togroundboss, obj::BOSSCREEPERS, kNoTint, 0},
    {obj::GREYTHREESEA, "GREYTHREESEA", "greytile", &GameState::todarkwatersthree, obj::THREESEA, kDarkwatersTint, 0},
    {obj::GREYONEDUNGEON, "GREYONEDUNGEON", "greytile", &GameState::todungeonone, obj::ONEDUNGEON, kBrimstoneTint, 0},
    {obj::GREYTWODUNGEON, "GREYTWODUNGEON", "greytile", &GameState::todungeontwo, obj::TWODUNGEON, kBrimstoneTint, 0},
    {obj::GREYTHREEDUNGEON, "GREYTHREEDUNGEON", "greytile", &GameState::todungeonthree, obj::THREEDUNGEON, kBrimstoneTint, 0},
    {obj::GREYDUNGEONBOSS, "GREYDUNGEONBOSS", "greytile", &GameState::todungeonboss, obj::BOSSDUNGEON, kNoTint, 0},
    {obj::GREYHEIGHTSONE, "GREYHEIGHTSONE", "greytile", &GameState::toheightsone, obj::ONESTONEHEIGHTS, kStoneHeightsTint, 0},
    {obj::GREYHEIGHTSTWO, "GREYHEIGHTSTWO", "greytile", &GameState::toheightstwo, obj::TWOSTONEHEIGHTS, kStoneHeightsTint, 0},
    {obj::GREYHEIGHTSTHREE, "GREYHEIGHTSTHREE", "greytile", &GameState::toheightsthree, obj::THREESTONEHEIGHTS, kStoneHeightsTint, 0},
    {obj::GREYHEIGHTSBOSS, "GREYHEIGHTSBOSS", "greytile", &GameState::toheightsboss, obj::BOSSHEIGHTS, kNoTint, 0},
    {obj::GREYEMERALDONE, "GREYEMERALDONE", "greytile", &GameState::toemeraldone, obj::ONEEMERALD, kEmeraldNightsTint, 0},
    {obj::GREYEMERALDTWO, "GREYEMERALDTWO", "greytile", &GameState::toemeraldtwo, obj::TWOEMERALD, kEmeraldNightsTint, 0},
    {obj::GREYEMERALDTHREE, "GREYEMERALDTHREE", "greytile", &GameState::toemeraldthree, obj::THREEEMERALD, kEmeraldNightsTint, 0},
    {obj::GREYEMERALDBOSS, "GREYEMERALDBOSS", "greytile", &GameState::toemeraldboss, obj::BOSSEMERALD, kNoTint, 0},
    {obj::GREYONEJUNGLE, "GREYONEJUNGLE", "greytile", &GameState::tojungleone, obj::ONEJUNGLE, kLostWorldTint, 0},
    {obj::GREYTWOJUNGLE, "GREYTWOJUNGLE", "greytile", &GameState::tojungletwo, obj::TWOJUNGLE, kLostWorldTint, 0},
    {obj::GREYTHREEJUNGLE, "GREYTHREEJUNGLE", "greytile", &GameState::tojunglethree, obj::THREEJUNGLE, kLostWorldTint, 0},
    {obj::GREYWATERBOSS, "GREYWATERBOSS", "greytile", &GameState::todarkwatersboss, obj::BOSSSEA, kDarkwatersTint, 0},
    {obj::GREYMOONONE, "GREYMOONONE", "greytile", &GameState::tocoldmoonone, obj::ONECOLDMOON, kColdmoonCavernsTint, 0},
    {obj::GREYMOONTWO, "GREYMOONTWO", "greytile", &GameState::tocoldmoontwo, obj::TWOCOLDMOON, kColdmoonCavernsTint, 0},
    {obj::GREYMOONTHREE, "GREYMOONTHREE", "greytile", &GameState::tocoldmoonthree, obj::THREECOLDMOON, kColdmoonCavernsTint, 0},
    {obj::GREYMOONBOSS, "GREYMOONBOSS", "greytile", &GameState::tocoldmoonboss, obj::BOSSCOLDMOON, kNoTint, 0},
    {obj::GREYMOONGRASSONE, "GREYMOONGRASSONE", "greytile", &GameState::tocoldmoongrassone, obj::ONECOLDMOONGRASS, kColdmoonTint, 0},
    {obj::GREYMOONGRASSTWO, "GREYMOONGRASSTWO", "greytile", &GameState::tocoldmoongrasstwo, obj::TWOCOLDMOONGRASS, kColdmoonTint, 0},
    {obj::GREYMOONGRASSTHREE, "GREYMOONGRASSTHREE", "greytile", &GameState::tocoldmoongrassthree, obj::THREECOLDMOONGRASS, kColdmoonTint, 0},
    {obj::GREYMOONGRASSBOSS, "GREYMOONGRASSBOSS", "greytile", &GameState::tocoldmoongrassboss, obj::BOSSCOLDMOONGRASS, kNoTint, 0},
    {obj::GREYICEONE, "GREYICEONE", "greytile", &GameState::toiceone, obj::ONEICE, kColdWaterTint, 0},
    {obj::GREYICETWO, "GREYICETWO", "greytile", &GameState::toicetwo, obj::TWOICE, kColdWaterTint, 0},
    {obj::GREYICETHREE, "GREYICETHREE", "greytile", &GameState::toicethree, obj::THREEICE, kColdWaterTint, 0},
    {obj::GREYBATTLE, "GREYBATTLE", "greytile", &GameState::tobattle, obj::ONEBATTLE, kDarkthroneTint, 0},
    {obj::GREYDARKONE, "GREYDARKONE", "greytile", &GameState::todarkone, obj::ONEDARKNESS, kDraconanTint, 0},
    {obj::GREYDARKTWO, "GREYDARKTWO", "greytile", &GameState::todarktwo, obj::TWODARKNESS, kDraconanTint, 0},
    {obj::GREYDARKFINAL, "GREYDARKFINAL", "greytile", &GameState::todarkthree, obj::THREEDARKNESS, kNoTint, 0},
    {obj::GREYDARKBOSS, "GREYDARKBOSS", "greydarkboss", &GameState::todarkboss, obj::BOSSDARKNESS, kNoTint, kDarkBossFrames},
};

}  // namespace veldra::map
