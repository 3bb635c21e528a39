#pragma once
// Object numbers of core play: the player body, the first warrior and its
// forms, the battle avatars, the pickups the body collects and the body's
// companions. Types without a number in the game's object order take one from
// core play's block 20000-20999 (20000-20099 here; 20500-20599 belong to the
// hit, death, display and checkpoint objects in hits_objects.hpp).
#include "enemies/objects.hpp"
#include "player/hits_objects.hpp"

namespace veldra::obj {

// The player body and player two's placeholder.
inline constexpr int PLAYERDUMMY = 1667;
inline constexpr int PLAYERDUMMYTWO = 20000;  // no handlers
inline constexpr int RANDOMHITSOUNDS = 20001;
inline constexpr int TWOPLAYEREVIVE = 20002;

// The first warrior, its alternate costume and their slash forms and marks.
inline constexpr int MERCILESS = 1413;
inline constexpr int MERCILESSSLASHR = 1414;
inline constexpr int MERCILESSSLASHL = 1415;
inline constexpr int MERCILESSALT = 1416;
inline constexpr int MERCILESSALTSLASHR = 1417;
inline constexpr int MERCILESSALTSLASHL = 1418;
inline constexpr int MERCMARKR = 20010;
inline constexpr int MERCMARKL = 20011;
inline constexpr int ALTMERCMARKR = 20012;
inline constexpr int ALTMERCMARKL = 20013;

// Battle avatars of the final battle.
inline constexpr int WARHAMMERMERC = 1419;
inline constexpr int DARKTHRONEAUTOWALK = 1420;
inline constexpr int CUTSCNMERCSLASH = 1421;
inline constexpr int MERCSTALLIONSLASHR = 20014;  // the swing's hit mark

// The roster's first single warrior (index 45); the other warrior numbers
// follow from the index table in player/warrior_index.hpp.
inline constexpr int MERK = 1422;

// Pickups the body collects.
inline constexpr int HEALTHFULL = 1675;
inline constexpr int POINTSHUNDREDITEM = 1676;
inline constexpr int POINTSFIVEHUNDREDITEM = 1677;
inline constexpr int POINTSTHOUSANDITEM = 1678;
inline constexpr int EXTRALIFEITEM = 1679;
inline constexpr int CONTINUEITEM = 1680;
inline constexpr int COINONE = 1681;
inline constexpr int COINTEN = 1682;
inline constexpr int COINFIFTY = 1683;
inline constexpr int COINHUNDRED = 1684;
inline constexpr int COINTWOHUNDRED = 1685;

// Checkpoint flag (the spent flag FLAGBLAC is in hits_objects.hpp).
inline constexpr int FLAGRED = 1660;

}  // namespace veldra::obj

// Partners that the body's collision table names but other subsystems own
// (enemy kinds, blocks, spots). Kept apart so those subsystems can define
// their own names without a clash.
namespace veldra::body_partner {

inline constexpr int BUMPBLOCK = 54;
inline constexpr int BUMPBLOCKTWO = 57;
inline constexpr int BUMPBLOCKTHREE = 58;
using obj::ENEMYDUMMYGHOST;
using obj::ENEMYDUMMYHURT;
using obj::ENEMYDUMMYLG;
using obj::ENEMYDUMMYSM;
using obj::FROSTSTOMPTARGET;
inline constexpr int SHATTERBLOCK = 1142;
inline constexpr int SABRESPOT = 1796;
inline constexpr int CRONINSHROUD = 1801;
inline constexpr int RAVENFELLITEM = 1804;
inline constexpr int GETEMERALDKING = 1810;
inline constexpr int UREKALTITEM = 1811;
inline constexpr int STAFFOUREK = 1812;
inline constexpr int SENTRYSABRE = 1813;
inline constexpr int CMOON = 1814;
inline constexpr int STAFFSPOT = 1821;

}  // namespace veldra::body_partner
