#pragma once
// Object numbers of the weapons subsystem: the weapon kinds every thrown
// weapon and slash mark belongs to, and the thrown weapons themselves.

namespace veldra::obj {

// The eleven weapon kinds, never placed or created in play.
inline constexpr int WM = 811;
inline constexpr int WMNODISAPPEAR = 812;
inline constexpr int WMBLUETHUNDER = 813;
inline constexpr int WMFIRE = 814;
inline constexpr int WMFIRENODELETE = 815;
inline constexpr int WMBLOODGORE = 816;
inline constexpr int WMICE = 817;
inline constexpr int WMDISAPPEAR = 818;
inline constexpr int WMKINISESNBURN = 819;
inline constexpr int WMTELEKINISES = 820;
inline constexpr int WMBUBBLEUP = 821;

// The frozen player and its thaw.
inline constexpr int ICEDPONE = 783;
inline constexpr int ICEBREAKER = 785;
// The instance value under which the touch that freezes the player keeps the
// form it froze, for a thaw that finds no warrior of `pone` to return to.
inline constexpr const char* kFrozenFromValue = "frozenfrom";

// The frozen enemy block, its shattering, and the vanishing remains: the
// weapon kinds' own leftovers until the thrown weapons build theirs.
inline constexpr int ICEDENEMY = 784;
inline constexpr int ICEBREAKERTONONE = 786;
inline constexpr int DISAPPEARPROP = 23000;

// The props nothing names by number: the soul and the walking vampire remains.
inline constexpr int SOULPROP = 23001;
inline constexpr int BLOODGOREPROP = 23002;
// The axe stuck in the floor, right and left (until the thrown weapons' block declares them).
inline constexpr int AXEPROPROBJ = 906;
inline constexpr int AXEPROPLOBJ = 907;

// The black star's thrown star, a member of the telekinesis kind.
inline constexpr int WEAPONtelekinises = 823;

// The phoenix thunder powers the large enemies count as hits.
inline constexpr int PHOENIXPOWERthunder = 923;
inline constexpr int TWOPHOENIXPOWERthunder = 928;

// The first warrior's thrown phoenix balls.
inline constexpr int WEAPONphoenixballR = 880;
inline constexpr int WEAPONphoenixballL = 881;

}  // namespace veldra::obj
