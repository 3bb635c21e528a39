#pragma once
// Object numbers of the warrior select. The portrait tiles keep their numbers
// in the game's object order; the other types take theirs from 27200-27299.

namespace veldra::obj {

// The starter and the cursor it places.
inline constexpr int ONEMERCILESSSEL = 27200;
inline constexpr int ONESELECTOR = 27201;

// The caption clearer and the 26 captions.
inline constexpr int NAMESDELETE = 27202;
inline constexpr int NAMEMERCILESS = 27203;
inline constexpr int NAMEMERK = 27204;
inline constexpr int NAMEUREK = 27205;
inline constexpr int NAMEARGUS = 27206;
inline constexpr int NAMECHARLIE = 27207;
inline constexpr int NAMEJOSHUA = 27208;
inline constexpr int NAMEDYNAMO = 27209;
inline constexpr int NAMEMEGALUS = 27210;
inline constexpr int NAMEKEEPER = 27211;
inline constexpr int NAMERVNFL = 27212;
inline constexpr int NAMEDIADEM = 27213;
inline constexpr int NAMEHHUNTER = 27214;
inline constexpr int NAMEWANGEL = 27215;
inline constexpr int NAMESENTRY = 27216;
inline constexpr int NAMEKINGEMERALD = 27217;
inline constexpr int NAMEELOTE = 27218;
inline constexpr int NAMEVINCHI = 27219;
inline constexpr int NAMEAREOS = 27220;
inline constexpr int NAMEGARGANTUAN = 27221;
inline constexpr int NAMEGHOSTMAN = 27222;
inline constexpr int NAMEBLOODGORE = 27223;
inline constexpr int NAMEJAI = 27224;
inline constexpr int NAMEKAI = 27225;
inline constexpr int NAMEBLACKSTAR = 27226;
inline constexpr int NAMEMAGDALENA = 27227;
inline constexpr int NAMEDRACULADRAGON = 27228;

// The hidden tiles, each standing in for a locked portrait tile.
inline constexpr int ONESECRETMERK = 27230;
inline constexpr int ONESECRETUREKSEL = 27231;
inline constexpr int ONESECRETUREKSELALT = 27232;
inline constexpr int ONESECRETRVNFLSEL = 27233;
inline constexpr int ONESECRETRVNFLALTSEL = 27234;
inline constexpr int ONESECRETSENTRYSEL = 27235;
inline constexpr int ONESECRETSENTRYSELALT = 27236;
inline constexpr int ONESECRETEMERALDSEL = 27237;
inline constexpr int ONESECRETYEMERALDSELALT = 27238;
inline constexpr int ONESECRETELOTESEL = 27239;
inline constexpr int ONESECRETELOTESELALT = 27240;
inline constexpr int ONESECRETAREOSSEL = 27241;
inline constexpr int ONESECRETAREOSSELALT = 27242;
inline constexpr int ONESECRETGHASTLYSEL = 27243;
inline constexpr int ONESECRETGHASTLYSELALT = 27244;

// The two-player notice that leads on to the map.
inline constexpr int TWOPLAYERNOTICE = 27250;

}  // namespace veldra::obj
