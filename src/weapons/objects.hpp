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

// The frozen enemy block, its shattering, and the vanishing remains: the
// weapon kinds' own leftovers until the thrown weapons build theirs.
inline constexpr int ICEDENEMY = 784;
inline constexpr int ICEBREAKERTONONE = 786;
inline constexpr int DISAPPEARPROP = 23000;

// The black star's thrown star, a member of the telekinesis kind.
inline constexpr int WEAPONtelekinises = 823;

// The phoenix thunder powers the large enemies count as hits.
inline constexpr int PHOENIXPOWERthunder = 923;
inline constexpr int TWOPHOENIXPOWERthunder = 928;

// The first warrior's thrown phoenix balls.
inline constexpr int WEAPONphoenixballR = 880;
inline constexpr int WEAPONphoenixballL = 881;

// Phoenix powers and their shots (weapons block 23200-23299): nothing names
// them by number.
inline constexpr int PHOENIXPOWERblast = 23200;
inline constexpr int PHOENIXPOWERrapture = 23201;
inline constexpr int PHOENIXPOWERuprising = 23202;
inline constexpr int PHOENIXPOWERphoenixlg = 23203;
inline constexpr int TWOPHOENIXPOWERblast = 23204;
inline constexpr int TWOPHONIXPOWERrapture = 23205;
inline constexpr int TWOPHOENIXPOWERuprising = 23206;
inline constexpr int TWOPHOENIXPOWERphoenixlg = 23207;
inline constexpr int SUPERWEAPONbeam = 23210;
inline constexpr int WEAPONPhoenixup = 23211;
inline constexpr int WEAPONphoenixlg = 23212;
inline constexpr int SUPERPOWERphoenixUP = 23213;
inline constexpr int SUPERPOWERphoenixDW = 23214;
inline constexpr int SUPERPOWERphoenixRUP = 23215;
inline constexpr int SUPERPOWERphoenixR = 23216;
inline constexpr int SUPERPOWERphoenixRDW = 23217;
inline constexpr int SUPERPOWERphoenixLUP = 23218;
inline constexpr int SUPERPOWERphoenixL = 23219;
inline constexpr int SUPERPOWERphoenixLDW = 23220;
// The development range's triggers, one for each power and thunder it shows.
inline constexpr int kFirstPowerTrigger = 23240;

}  // namespace veldra::obj
