/*
 * Compile-time type numbers that tie the walker tables together: each one sits in a row of kRows,
 * install_walkers defines the type under it, and row_of maps it back to its row. The values must
 * stay distinct, because two rows sharing a number would share one index slot and the later row
 * would win. Numbers in the gaps have no walker row, so row_of gives nullptr for them.
 */
#pragma once
// Object numbers of the patrol walkers. The weapon kinds, the explosions and
// the stage's dropping sequence name them by these numbers.

namespace veldra::obj {

// Equals kFirstNumber in walkers.cpp, so it takes index slot 0; a row numbered lower would fall
// outside the array and stop the compile-time index from building.
inline constexpr int SLAVEMONSTER = 155;
inline constexpr int FATGREENHELL = 156;
inline constexpr int BLACKBONE = 157;
inline constexpr int SPOOKY = 159;
inline constexpr int GROSS = 161;
inline constexpr int DEATHNINJA = 162;
inline constexpr int SKULLGHOST = 165;
inline constexpr int PLASMA = 168;
inline constexpr int DESERTNINJA = 172;
inline constexpr int WRAPHEAD = 174;
inline constexpr int DESERTGREMLIN = 175;
inline constexpr int MOLAK = 178;
inline constexpr int HONORGUARD = 179;
inline constexpr int HONORWARRIOR = 180;
inline constexpr int DESERTFREAK = 181;
inline constexpr int SCORPIONBUG = 183;
inline constexpr int BIGWRAPSS = 184;
inline constexpr int DEMONIOTWO = 187;
inline constexpr int FROSTY = 191;
inline constexpr int ICENOMADjump = 192;
inline constexpr int MERMAID = 198;
inline constexpr int MRCRAWLY = 203;
inline constexpr int EYESPOOKER = 204;
// Also created by CREEPAPPEAR when its rising animation ends.
inline constexpr int CREEPER = 205;
inline constexpr int GHASTLY = 206;
inline constexpr int DEADMOURNER = 207;
inline constexpr int BUTCHER = 218;
inline constexpr int PRIESTHORSEMAN = 219;
inline constexpr int DEATHPHANTOM = 220;
inline constexpr int HEIGHTBUM = 225;
inline constexpr int WOLFY = 226;
inline constexpr int GOATZ = 227;
// install_walkers tests for this number to add darkcreep_touch.
inline constexpr int DARKCREEP = 228;
inline constexpr int DARKSLAYER = 231;
inline constexpr int DEADROTT = 232;
inline constexpr int GARKON = 235;
inline constexpr int HORSEANDMAN = 237;
inline constexpr int EMWARRIOR = 240;
inline constexpr int EMRIDER = 241;
inline constexpr int EMPRIEST = 242;
inline constexpr int HELLKNIGHT = 244;
inline constexpr int BERSERKER = 245;
inline constexpr int BLUEGOD = 252;
inline constexpr int WARRIORZ = 253;
inline constexpr int FUTUROGOD = 254;
inline constexpr int REDCAPEDGOD = 255;
inline constexpr int TREEGODD = 256;
inline constexpr int WINDGOD = 257;
inline constexpr int MYSTICLION = 258;
inline constexpr int SNAPPTURTLE = 265;
inline constexpr int SNNAKESSS = 266;
inline constexpr int LARGEMOONFREAK = 268;
inline constexpr int COLDMOONVIKING = 269;
inline constexpr int GRIMMIE = 270;
// Equals kLastNumber: slot 277 - 155 = 122, the last of 123. A higher number needs that bound
// raised too.
inline constexpr int COLDCRABBER = 277;

}  // namespace veldra::obj
