#pragma once
// Roster C: AREOS to DRACULADRAGON, indexes 30 to 44. Each sprite is given in
// the place of the first warrior's sprite it takes (climb, stand L / R, walk
// L / R, jump L / R, shoot L / R); the standing sprites serve the release,
// idle and ready poses. Several forms fill a role with another role's
// sprites: AREOS walks in its stand, GARGANTUAN throws in it, and the jump
// borrows the walk, the stand or the swing.
#include <array>

#include "roster/objects.hpp"
#include "roster/roster_row.hpp"
#include "weapons/objects.hpp"

namespace veldra {

inline constexpr RosterThrow kStarbird = {obj::WEAPONphoenixstarbirdR, obj::WEAPONphoenixstarbirdL, -30, 30};
inline constexpr RosterThrow kSkullfireHigh = {obj::WEAPONskullfireR, obj::WEAPONskullfireL, -30, 30};
inline constexpr RosterThrow kSkullfireLow = {obj::WEAPONskullfireR, obj::WEAPONskullfireL, -25, 30};
inline constexpr RosterThrow kGodHammer = {obj::WEAPONhammerR, obj::WEAPONhammerL, -30, 30};
inline constexpr RosterThrow kSpearLow = {obj::WEAPONharpoonR, obj::WEAPONharpoonL, -25, 30};
inline constexpr RosterThrow kSpearMid = {obj::WEAPONharpoonR, obj::WEAPONharpoonL, -24, 30};
inline constexpr RosterThrow kSpearHigh = {obj::WEAPONharpoonR, obj::WEAPONharpoonL, -30, 30};
inline constexpr RosterThrow kPhoenixBallHigh = {obj::WEAPONphoenixballR, obj::WEAPONphoenixballL, -30, 30};
// One object serves both sides: only its direction tells them apart.
inline constexpr RosterThrow kTelekinesisStar = {obj::WEAPONtelekinises, obj::WEAPONtelekinises, -30, 30};
inline constexpr RosterThrow kBullet = {obj::WEAPONbullet, obj::WEAPONbullet, -25, 30};

// A form with no climb sprite sets none where the first warrior sets its
// own, frame hold included: hanging and climbing it keeps whatever sprite
// its other settings showed last.
constexpr WarriorRow without_climb_sprite(WarriorRow row) {
  row.sprites.climb = {};
  row.climb_holds_first_frame = false;
  return row;
}

inline constexpr std::array<WarriorRow, 15> kRosterCWarriors = {{
    roster_warrior(obj::AREOS, "AREOS",
                   sprites_of_nine("croninclimb", "croninL", "croninR", "croninL", "croninR", "croninflyL",
                                   "croninflyR", "croninswingL", "croninswingR"),
                   kStarbird),
    roster_warrior(obj::AREOSALT, "AREOSALT",
                   sprites_of_nine("croninAltclimb", "croninAltL", "croninAltR", "croninAltL", "croninAltR",
                                   "croninAltFlyL", "croninAltFlyR", "croninswingAltL", "croninswingAltR"),
                   kStarbird),
    without_climb_sprite(roster_warrior(obj::GHOSTMAN, "GHOSTMAN",
                                        sprites_of_nine("", "ghostmanL", "ghostmanR", "ghostmanL", "ghostmanR",
                                                        "ghostmanL", "ghostmanR", "ghostmanshootL", "ghostmanshootR"),
                                        kSkullfireHigh)),
    without_climb_sprite(roster_warrior(obj::GHOSTMANALT, "GHOSTMANALT",
                                        sprites_of_nine("", "ghostmanAltL", "ghostmanAltR", "ghostmanAltL",
                                                        "ghostmanAltR", "ghostmanAltL", "ghostmanAltR",
                                                        "ghostmanshootAltL", "ghostmanshootAltR"),
                                        kSkullfireHigh)),
    roster_warrior(obj::GARGANTUAN, "GARGANTUAN",
                   sprites_of_nine("gargantuanclimb", "gargantuanL", "gargantuanR", "gargantuanwalkL",
                                   "gargantuanwalkR", "gargantuanwalkL", "gargantuanwalkR", "gargantuanL",
                                   "gargantuanR"),
                   kGodHammer),
    // The second costume throws spears, not the hammer.
    roster_warrior(obj::GARGANTUANALT, "GARGANTUANALT",
                   sprites_of_nine("gargantuanaltclimb", "gargantuanaltL", "gargantuanaltR", "gargantuanaltwalkL",
                                   "gargantuanaltwalkR", "gargantuanaltwalkL", "gargantuanaltwalkR",
                                   "gargantuanaltswingL", "gargantuanaltswingR"),
                   kSpearLow),
    roster_warrior(obj::DIADEM, "DIADEM",
                   sprites_of_nine("diademclimb", "diademL", "diademR", "diademWalkL", "diademWalkR", "diademWalkL",
                                   "diademWalkR", "diademaltshootL", "diademaltshootR"),
                   kSpearMid),
    roster_warrior(obj::DIADEMALT, "DIADEMALT",
                   sprites_of_nine("diademaltclimb", "diademaltL", "diademaltR", "diademWalkaltL", "diademWalkaltR",
                                   "diademWalkaltL", "diademWalkaltR", "diademaltswingL", "diademaltswingR"),
                   kPhoenixBallHigh),
    roster_warrior(obj::BLACKSTAR, "BLACKSTAR",
                   sprites_of_nine("blackstarClimb", "blackstarL", "blackstarR", "blackstarLwalk", "blackstarRwalk",
                                   "blackstarswingL", "blackstarswingR", "blackstarshootL", "blackstarshootR"),
                   kTelekinesisStar),
    roster_warrior(obj::BLACKSTARALT, "BLACKSTARALT",
                   sprites_of_nine("blackstaraltclimb", "blackstaraltL", "blackstaraltR", "blackstaraltwalkL",
                                   "blackstaraltwalkR", "blackstaraltswingL", "blackstaraltswingR",
                                   "blackstaraltshootL", "blackstaraltshootR"),
                   kTelekinesisStar),
    roster_warrior(obj::MAGDELYN, "MAGDELYN",
                   sprites_of_nine("magdelynclimb", "magdelynL", "magdelynR", "magdelynwalkL", "magdelynwalkR",
                                   "magdelynL", "magdelynR", "magdelynshootL", "magdelynshootR"),
                   kSpearHigh),
    roster_warrior(obj::MAGDELYNALT, "MAGDELYNALT",
                   sprites_of_nine("magdelynaltclimb", "magdelynaltL", "magdelynaltR", "magdelynaltwalkL",
                                   "magdelynaltwalkR", "magdelynaltwalkL", "magdelynaltwalkR", "magdelynaltshootL",
                                   "magdelynaltshootR"),
                   kSpearHigh),
    roster_warrior(obj::CHARLIE, "CHARLIE",
                   sprites_of_nine("charlieclimb", "charlieL", "charlieR", "charlieLwalk", "charlieRwalk",
                                   "charlieLwalk", "charlieRwalk", "charlieshootL", "charlieshootR"),
                   kBullet),
    roster_warrior(obj::CHARLIEALT, "CHARLIEALT",
                   sprites_of_nine("charlieAltclimb", "charlieAltL", "charlieAltR", "charlieWalkAltL",
                                   "charlieWalkAltR", "charlieWalkAltL", "charlieWalkAltR", "charlieShootAltL",
                                   "charlieShootAltR"),
                   kBullet),
    // A single form, whose sprites carry the name of a second costume.
    roster_warrior(obj::DRACULADRAGON, "DRACULADRAGON",
                   sprites_of_nine("draculaclimbalt", "draculaaltL", "draculaaltR", "draculaaltwalkL",
                                   "draculaaltwalkR", "draculaaltwalkL", "draculaaltwalkR", "draculaaltshootL",
                                   "draculaaltshootR"),
                   kSkullfireLow),
}};

}  // namespace veldra
