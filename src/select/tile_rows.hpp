/*
 * The two tables here supply the tile types, their names and the cursor's collisions. When the
 * cursor overlaps a portrait, the tile's type number leads to its portrait row, and from there to
 * the caption to create and the index to store. A hidden tile finds its own row at scene start
 * and, if its flag allows, changes into a type of the first table, after which the cursor treats
 * it as any other portrait.
 */
#pragma once
// The warrior-select tiles: each portrait tile's caption and the warrior
// index a pick stores; the hidden tiles that stand in for locked portraits
// until their unlock flag is 1 at room start.
#include "select/objects.hpp"
#include "state/game_state.hpp"

namespace veldra {
namespace obj {
// These numbers also name the images: install_warrior_select builds the sprite name from them, so
// 1323 uses portrait1323. Renumbering a tile therefore needs an image under the new number too.
inline constexpr int PORTRAIT1323 = 1323;
inline constexpr int PORTRAIT1324 = 1324;
inline constexpr int PORTRAIT1325 = 1325;
// 1326 and 1327 open by two separate flags, alaurek and alaurekalt, so one can be open while the
// other is still locked.
inline constexpr int PORTRAIT1326 = 1326;
inline constexpr int PORTRAIT1327 = 1327;
inline constexpr int PORTRAIT1328 = 1328;
inline constexpr int PORTRAIT1329 = 1329;
inline constexpr int PORTRAIT1330 = 1330;
inline constexpr int PORTRAIT1331 = 1331;
inline constexpr int PORTRAIT1332 = 1332;
inline constexpr int PORTRAIT1333 = 1333;
inline constexpr int PORTRAIT1334 = 1334;
inline constexpr int PORTRAIT1335 = 1335;
inline constexpr int PORTRAIT1336 = 1336;
inline constexpr int PORTRAIT1337 = 1337;
inline constexpr int PORTRAIT1338 = 1338;
inline constexpr int PORTRAIT1339 = 1339;
// 1340 and 1341 wait on the same flag, alaravenfell, and so open together, as do the pairs
// starting at 1348, 1350, 1352, 1356 and 1360.
inline constexpr int PORTRAIT1340 = 1340;
inline constexpr int PORTRAIT1341 = 1341;
inline constexpr int PORTRAIT1342 = 1342;
inline constexpr int PORTRAIT1343 = 1343;
inline constexpr int PORTRAIT1344 = 1344;
inline constexpr int PORTRAIT1345 = 1345;
inline constexpr int PORTRAIT1346 = 1346;
inline constexpr int PORTRAIT1347 = 1347;
inline constexpr int PORTRAIT1348 = 1348;
inline constexpr int PORTRAIT1349 = 1349;
inline constexpr int PORTRAIT1350 = 1350;
inline constexpr int PORTRAIT1351 = 1351;
inline constexpr int PORTRAIT1352 = 1352;
inline constexpr int PORTRAIT1353 = 1353;
inline constexpr int PORTRAIT1354 = 1354;
inline constexpr int PORTRAIT1355 = 1355;
inline constexpr int PORTRAIT1356 = 1356;
inline constexpr int PORTRAIT1357 = 1357;
inline constexpr int PORTRAIT1358 = 1358;
inline constexpr int PORTRAIT1359 = 1359;
inline constexpr int PORTRAIT1360 = 1360;
inline constexpr int PORTRAIT1361 = 1361;
inline constexpr int PORTRAIT1362 = 1362;
inline constexpr int PORTRAIT1363 = 1363;
inline constexpr int PORTRAIT1364 = 1364;
inline constexpr int PORTRAIT1365 = 1365;
inline constexpr int PORTRAIT1366 = 1366;
inline constexpr int PORTRAIT1367 = 1367;
inline constexpr int PORTRAIT1368 = 1368;
inline constexpr int PORTRAIT1369 = 1369;
// 1370 is skipped, so a number can't be worked out as 1323 plus the row position: this tile is row
// 47 counting from 0, which would give 1370.
inline constexpr int PORTRAIT1371 = 1371;
}  // namespace obj

namespace pick {

// Two tiles may share a caption and still store different indexes: 1323 and 1324 both show
// NAMEMERCILESS, but a pick stores 0 for one and 1 for the other.
struct PortraitRow {
  // Also the key portrait_row searches by, so it must be unique in the table: the first match
  // wins.
  int number;
  const char* name;
  // Must be a number from kCaptionRows, where caption_draw finds the texts.
  int caption;
  // Not the row position: PORTRAIT1325 is the third row but stores 45.
  int index;  // stored in pone by a pick
};

// In tile order: the order the cursor's handlers run in.
inline constexpr PortraitRow kPortraitRows[] = {
    {obj::PORTRAIT1323, "PORTRAIT1323", obj::NAMEMERCILESS, 0},
    {obj::PORTRAIT1324, "PORTRAIT1324", obj::NAMEMERCILESS, 1},
    {obj::PORTRAIT1325, "PORTRAIT1325", obj::NAMEMERK, 45},
    {obj::PORTRAIT1326, "PORTRAIT1326", obj::NAMEUREK, 2},
    {obj::PORTRAIT1327, "PORTRAIT1327", obj::NAMEUREK, 3},
    {obj::PORTRAIT1328, "PORTRAIT1328", obj::NAMEARGUS, 4},
    {obj::PORTRAIT1329, "PORTRAIT1329", obj::NAMEARGUS, 5},
    {obj::PORTRAIT1330, "PORTRAIT1330", obj::NAMECHARLIE, 42},
    {obj::PORTRAIT1331, "PORTRAIT1331", obj::NAMECHARLIE, 43},
    {obj::PORTRAIT1332, "PORTRAIT1332", obj::NAMEJOSHUA, 8},
    {obj::PORTRAIT1333, "PORTRAIT1333", obj::NAMEJOSHUA, 9},
    {obj::PORTRAIT1334, "PORTRAIT1334", obj::NAMEDYNAMO, 12},
    {obj::PORTRAIT1335, "PORTRAIT1335", obj::NAMEDYNAMO, 13},
    {obj::PORTRAIT1336, "PORTRAIT1336", obj::NAMEMEGALUS, 10},
    {obj::PORTRAIT1337, "PORTRAIT1337", obj::NAMEMEGALUS, 11},
    {obj::PORTRAIT1338, "PORTRAIT1338", obj::NAMEKEEPER, 14},
    {obj::PORTRAIT1339, "PORTRAIT1339", obj::NAMEKEEPER, 15},
    {obj::PORTRAIT1340, "PORTRAIT1340", obj::NAMERVNFL, 16},
    {obj::PORTRAIT1341, "PORTRAIT1341", obj::NAMERVNFL, 17},
    {obj::PORTRAIT1342, "PORTRAIT1342", obj::NAMEDIADEM, 36},
    {obj::PORTRAIT1343, "PORTRAIT1343", obj::NAMEDIADEM, 37},
    {obj::PORTRAIT1344, "PORTRAIT1344", obj::NAMEHHUNTER, 18},
    {obj::PORTRAIT1345, "PORTRAIT1345", obj::NAMEHHUNTER, 19},
    {obj::PORTRAIT1346, "PORTRAIT1346", obj::NAMEWANGEL, 20},
    {obj::PORTRAIT1347, "PORTRAIT1347", obj::NAMEWANGEL, 21},
    {obj::PORTRAIT1348, "PORTRAIT1348", obj::NAMESENTRY, 22},
    {obj::PORTRAIT1349, "PORTRAIT1349", obj::NAMESENTRY, 23},
    {obj::PORTRAIT1350, "PORTRAIT1350", obj::NAMEKINGEMERALD, 24},
    {obj::PORTRAIT1351, "PORTRAIT1351", obj::NAMEKINGEMERALD, 25},
    {obj::PORTRAIT1352, "PORTRAIT1352", obj::NAMEELOTE, 26},
    {obj::PORTRAIT1353, "PORTRAIT1353", obj::NAMEELOTE, 27},
    {obj::PORTRAIT1354, "PORTRAIT1354", obj::NAMEVINCHI, 28},
    {obj::PORTRAIT1355, "PORTRAIT1355", obj::NAMEVINCHI, 29},
    {obj::PORTRAIT1356, "PORTRAIT1356", obj::NAMEAREOS, 30},
    {obj::PORTRAIT1357, "PORTRAIT1357", obj::NAMEAREOS, 31},
    {obj::PORTRAIT1358, "PORTRAIT1358", obj::NAMEGARGANTUAN, 34},
    {obj::PORTRAIT1359, "PORTRAIT1359", obj::NAMEGARGANTUAN, 35},
    {obj::PORTRAIT1360, "PORTRAIT1360", obj::NAMEGHOSTMAN, 32},
    {obj::PORTRAIT1361, "PORTRAIT1361", obj::NAMEGHOSTMAN, 33},
    {obj::PORTRAIT1362, "PORTRAIT1362", obj::NAMEBLOODGORE, 6},
    {obj::PORTRAIT1363, "PORTRAIT1363", obj::NAMEBLOODGORE, 7},
    {obj::PORTRAIT1364, "PORTRAIT1364", obj::NAMEJAI, 42},
    {obj::PORTRAIT1365, "PORTRAIT1365", obj::NAMEKAI, 43},
    {obj::PORTRAIT1366, "PORTRAIT1366", obj::NAMEBLACKSTAR, 38},
    {obj::PORTRAIT1367, "PORTRAIT1367", obj::NAMEBLACKSTAR, 39},
    {obj::PORTRAIT1368, "PORTRAIT1368", obj::NAMEMAGDALENA, 40},
    {obj::PORTRAIT1369, "PORTRAIT1369", obj::NAMEMAGDALENA, 41},
    {obj::PORTRAIT1371, "PORTRAIT1371", obj::NAMEDRACULADRAGON, 44},
};

struct HiddenRow {
  int number;
  const char* name;
  // A pointer to a member, not to a value: it says which field to read, and hidden_room_start
  // applies it to the current state. The test is for exactly 1, so 0 and 2 would both leave the
  // tile locked.
  double GameState::*flag;  // the tile opens when it is 1
  // Has to be a number from kPortraitRows, because the cursor has a collision handler only for
  // those types; a tile changed to another type would show no caption and could not be picked.
  int becomes;
};

// With alaelote at 1 and the other flags at 0, a room start turns ONESECRETELOTESEL into 1352 and
// ONESECRETELOTESELALT into 1353 and leaves the rest locked.
inline constexpr HiddenRow kHiddenRows[] = {
    {obj::ONESECRETMERK, "ONESECRETMERK", &GameState::alamerk, obj::PORTRAIT1325},
    {obj::ONESECRETUREKSEL, "ONESECRETUREKSEL", &GameState::alaurek, obj::PORTRAIT1326},
    {obj::ONESECRETUREKSELALT, "ONESECRETUREKSELALT", &GameState::alaurekalt, obj::PORTRAIT1327},
    {obj::ONESECRETRVNFLSEL, "ONESECRETRVNFLSEL", &GameState::alaravenfell, obj::PORTRAIT1340},
    {obj::ONESECRETRVNFLALTSEL, "ONESECRETRVNFLALTSEL", &GameState::alaravenfell, obj::PORTRAIT1341},
    {obj::ONESECRETSENTRYSEL, "ONESECRETSENTRYSEL", &GameState::alasentry, obj::PORTRAIT1348},
    {obj::ONESECRETSENTRYSELALT, "ONESECRETSENTRYSELALT", &GameState::alasentry, obj::PORTRAIT1349},
    {obj::ONESECRETEMERALDSEL, "ONESECRETEMERALDSEL", &GameState::alaemeraldking, obj::PORTRAIT1350},
    {obj::ONESECRETYEMERALDSELALT, "ONESECRETYEMERALDSELALT", &GameState::alaemeraldking, obj::PORTRAIT1351},
    {obj::ONESECRETELOTESEL, "ONESECRETELOTESEL", &GameState::alaelote, obj::PORTRAIT1352},
    {obj::ONESECRETELOTESELALT, "ONESECRETELOTESELALT", &GameState::alaelote, obj::PORTRAIT1353},
    {obj::ONESECRETAREOSSEL, "ONESECRETAREOSSEL", &GameState::alaareos, obj::PORTRAIT1356},
    {obj::ONESECRETAREOSSELALT, "ONESECRETAREOSSELALT", &GameState::alaareos, obj::PORTRAIT1357},
    {obj::ONESECRETGHASTLYSEL, "ONESECRETGHASTLYSEL", &GameState::alaghastly, obj::PORTRAIT1360},
    {obj::ONESECRETGHASTLYSELALT, "ONESECRETGHASTLYSELALT", &GameState::alaghastly, obj::PORTRAIT1361},
};

}  // namespace pick
}  // namespace veldra
