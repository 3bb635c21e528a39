#pragma once
// Object numbers of the weapons subsystem: the weapon kinds every thrown
// weapon and slash mark belongs to, and the thrown weapons themselves.
//
// Numbers fixed by the game's object order are used as they stand. A type
// nothing names by number takes one from the weapons block, 23000-23999:
//   23000-23099  props and freezing
//   23100-23149  weapons without a thrower
//   23150-23199  the development ranges' triggers
//   23200-23299  phoenix powers and their shots
// Each block below keeps to its own lines; add new numbers in your block.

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

// The phoenix thunder powers the large enemies count as hits.
inline constexpr int PHOENIXPOWERthunder = 923;
inline constexpr int TWOPHOENIXPOWERthunder = 928;

// --- thrown weapons: the warriors' throws, right weapon first ---
inline constexpr int WEAPONtelekinises = 823;  // thrown both ways
inline constexpr int WEAPONgrenaderR = 825;
inline constexpr int WEAPONgrenaderL = 826;
inline constexpr int WEAPONeggsploderR = 827;
inline constexpr int WEAPONeggsploderL = 828;
inline constexpr int WEAPONskullfireR = 842;
inline constexpr int WEAPONskullfireL = 841;
inline constexpr int WEAPONbullet = 847;       // thrown both ways
inline constexpr int WEAPONpizzathrow = 848;   // thrown both ways
inline constexpr int WEAPONshockerR = 850;
inline constexpr int WEAPONshockerL = 851;
inline constexpr int WEAPONhammerR = 856;
inline constexpr int WEAPONhammerL = 857;
inline constexpr int WEAPONsfireR = 858;
inline constexpr int WEAPONsfireL = 859;
inline constexpr int WEAPONspitR = 864;
inline constexpr int WEAPONspitL = 865;
inline constexpr int WEAPONaxeR = 866;
inline constexpr int WEAPONaxeL = 867;
inline constexpr int WEAPONharpoonR = 877;
inline constexpr int WEAPONharpoonL = 876;
inline constexpr int WEAPONfireR = 878;
inline constexpr int WEAPONfireL = 879;
inline constexpr int WEAPONphoenixballR = 880;
inline constexpr int WEAPONphoenixballL = 881;
inline constexpr int WEAPONphoenixstarbirdR = 882;
inline constexpr int WEAPONphoenixstarbirdL = 883;
inline constexpr int WEAPONlazerR = 884;
inline constexpr int WEAPONlazerL = 885;
inline constexpr int WEAPONboneR = 893;
inline constexpr int WEAPONboneL = 892;
inline constexpr int WEAPONhandR = 894;
inline constexpr int WEAPONhandL = 895;

// The axes' props: the right axe becomes the first, the left axe the second.
inline constexpr int AXEPROPROBJ = 906;
inline constexpr int AXEPROPLOBJ = 907;

// --- props and freezing (23000-23099) ---
// The props nothing names by number: the soul and the walking vampire remains.
inline constexpr int SOULPROP = 23001;
inline constexpr int BLOODGOREPROP = 23002;

// --- weapons without a thrower (23100-23149) ---
// Only the shield thrown at the ghost and big kinds has a number of its own;
// the others take theirs from the block.
inline constexpr int WEAPONshieldthrow = 849;
inline constexpr int WEAPONwebR = 23100;
inline constexpr int WEAPONsfirealtR = 23101;
inline constexpr int WEAPONstarR = 23102;
inline constexpr int WEAPONstarL = 23103;
inline constexpr int WEAPONthunderR = 23104;
inline constexpr int WEAPONtelekinisesburn = 23105;
inline constexpr int WEAPONrockR = 23106;
inline constexpr int WEAPONsnakeR = 23107;
inline constexpr int WEAPONsnakeL = 23108;
inline constexpr int WEAPONbloodyboneR = 23109;
inline constexpr int WEAPONpopcorn = 23110;
inline constexpr int WEAPONicehammerR = 23111;
inline constexpr int WEAPONvikingaxeR = 23112;
inline constexpr int WEAPONAXETWOR = 23113;
inline constexpr int WEAPONAXETWOL = 23114;
inline constexpr int WEAPONproximityR = 23115;
inline constexpr int WEAPONdetonateRplayerone = 23116;
inline constexpr int WEAPONdetonateRplayertwo = 23117;
inline constexpr int WEAPONhatchR = 23118;
inline constexpr int WEAPONhatchL = 23119;
inline constexpr int WEAPONspidysR = 23120;
inline constexpr int WEAPONspidysL = 23121;
inline constexpr int WEAPONreaperR = 23122;
inline constexpr int WEAPONreaperL = 23123;
inline constexpr int WEAPONbloodreaperR = 23124;
inline constexpr int WEAPONULTRA = 23125;
inline constexpr int WEAPONbonepowder = 23126;

// --- the development ranges' triggers (23150-23199) ---
// In the order of kDevelopmentTriggers (development_triggers.hpp).
inline constexpr int kFirstDevelopmentTrigger = 23150;
inline constexpr int kLastDevelopmentTrigger = 23199;

// --- phoenix powers and their shots (23200-23299) ---

// Nothing names the powers and their shots by number.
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

}  // namespace veldra::obj
