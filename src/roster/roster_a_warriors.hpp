/*
 * Holds the throws and the warrior rows of nine forms as compile-time constants, which
 * install_roster_a passes one by one to define_warrior. Each row joins an object number, its
 * sprites, a throw and, for some, a flag through roster_warrior. Throws stand apart from the rows
 * so that two costumes can share one.
 */
#pragma once
// Roster A's first nine forms: MERK and UREK to JOSHUAALT. Each sprite is
// given in the place of the first warrior's sprite it takes (climb, standing
// L / R, walk L / R, jump L / R, shoot L / R); its standing sprites serve
// the release, idle and ready poses, as the first warrior's do.
#include <array>

#include "player/objects.hpp"
#include "roster/objects.hpp"
#include "roster/roster_row.hpp"
#include "weapons/objects.hpp"

namespace veldra {

// Each throw names the right-hand object first, the reverse of the sprite lists below, which start
// each pair with the left.
inline constexpr RosterThrow kMerkShot = {obj::WEAPONsfireR, obj::WEAPONsfireL, -20, 30};
// Shared by UREK and UREKALT, so a change here alters both costumes; kArgusAxe and kJoshuaGrenade
// are shared in the same way.
inline constexpr RosterThrow kUrekShock = {obj::WEAPONshockerR, obj::WEAPONshockerL, -34, 30};
inline constexpr RosterThrow kArgusAxe = {obj::WEAPONaxeR, obj::WEAPONaxeL, -10, 30};
inline constexpr RosterThrow kBloodgoreSpit = {obj::WEAPONspitR, obj::WEAPONspitL, -30, 40};
// Differs from kBloodgoreSpit only in its last value, 30 instead of 40, which is why the two
// costumes cannot share a throw.
inline constexpr RosterThrow kBloodgoreAltSpit = {obj::WEAPONspitR, obj::WEAPONspitL, -30, 30};
inline constexpr RosterThrow kJoshuaGrenade = {obj::WEAPONgrenaderR, obj::WEAPONgrenaderL, -20, 30};

// A row's place here is not its warrior index: MERK comes first but has index 45 in kWarriorIndex.
// Jump sprites are passed left then right, and sprites_of_nine stores them the other way round:
// UREK's "urekWalkL", "urekWalkR" end up as jump_l and jump_r. The flag is the last argument and
// may be left out: UREK and ARGUS pass kStillOnCreate in both costumes, while BLOODGOREALT passes
// kClimbRunsOn and BLOODGORE passes none.
inline constexpr std::array<WarriorRow, 9> kRosterAWarriors = {{
    roster_warrior(obj::MERK, "MERK",
                   sprites_of_nine("mrkclimb", "mrkL", "mrkR", "mrkwalkL", "mrkwalkR", "mrkjumpL", "mrkjumpR",
                                   "mrkshootL", "mrkshootR"),
                   kMerkShot),
    // UREK's two costumes jump in their walking sprites.
    roster_warrior(obj::UREK, "UREK",
                   sprites_of_nine("urekclimb", "urekL", "urekR", "urekWalkL", "urekWalkR", "urekWalkL",
                                   "urekWalkR", "urekshootL", "urekshootR"),
                   kUrekShock, kStillOnCreate),
    roster_warrior(obj::UREKALT, "UREKALT",
                   sprites_of_nine("urekAltclimb", "urekAltL", "urekAltR", "urekWalkAltL", "urekWalkAltR",
                                   "urekWalkAltL", "urekWalkAltR", "urekshootAltL", "urekshootAltR"),
                   kUrekShock, kStillOnCreate),
    roster_warrior(obj::ARGUS, "ARGUS",
                   sprites_of_nine("argusclimb", "argusL", "argusR", "arguswalkL", "arguswalkR", "argusjumpL",
                                   "argusjumpR", "argusshootL", "argusshootR"),
                   kArgusAxe, kStillOnCreate),
    roster_warrior(obj::ARGUSALT, "ARGUSALT",
                   sprites_of_nine("argusaltclimb", "argusaltL", "argusaltR", "argusaltwalkL", "argusaltwalkR",
                                   "argusaltjumpL", "argusaltjumpR", "argusaltshootL", "argusaltshootR"),
                   kArgusAxe, kStillOnCreate),
    roster_warrior(obj::BLOODGORE, "BLOODGORE",
                   sprites_of_nine("bloodgoreclimb", "bloodgoreL", "bloodgoreR", "bloodgoreWalkL", "bloodgoreWalkR",
                                   "bloodgorejumpL", "bloodgorejumpR", "bloodgorespitL", "bloodgorespitR"),
                   kBloodgoreSpit),
    roster_warrior(obj::BLOODGOREALT, "BLOODGOREALT",
                   sprites_of_nine("bloodgoreAltclimb", "bloodgoreAltL", "bloodgoreAltR", "bloodgoreWalkAltL",
                                   "bloodgoreWalkAltR", "bloodgorealtjumpL", "bloodgorealtjumpR",
                                   "bloodgorespitAltL", "bloodgorespitAltR"),
                   kBloodgoreAltSpit, kClimbRunsOn),
    roster_warrior(obj::JOSHUA, "JOSHUA",
                   sprites_of_nine("joshuaclimb", "joshuaL", "joshuaR", "joshuaLwalk", "joshuaRwalk", "joshuaflipL",
                                   "joshuaflipR", "joshuashootL", "joshuashootR"),
                   kJoshuaGrenade),
    roster_warrior(obj::JOSHUAALT, "JOSHUAALT",
                   sprites_of_nine("joshuaClimbAlt", "joshuaaltL", "joshuaaltR", "joshuaWalkAltL", "joshuaWalkAltR",
                                   "joshuaFlipAltL", "joshuaFlipAltR", "joshuaShootAltL", "joshuaShootAltR"),
                   kJoshuaGrenade),
}};

}  // namespace veldra
