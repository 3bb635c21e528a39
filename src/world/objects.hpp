#pragma once
// Object numbers of the world map and progression. Types without a number in
// the game's object order take one from the world's block 25000-25999.

namespace veldra::obj {

inline constexpr int LOADERNEXTLEV = 25000;      // a boss loader's move on to its boss scene
inline constexpr int FUTURECITYSTANDIN = 25002;  // the story scene CUTSCENEFUTURE's stand-in

// The stage table. Tiles keep the game's numbers; covers and descriptions
// take 25100-25399.
// Stage tiles: one per spot of the world map, numbered in spot order.
inline constexpr int ONEWARHAMMER = 581;
inline constexpr int TWOWARHAMMER = 582;
inline constexpr int THREEWARHAMMER = 583;
inline constexpr int BOSSWARHAMMER = 584;
inline constexpr int ONEFOREST = 585;
inline constexpr int TWOFOREST = 586;
inline constexpr int THREEFOREST = 587;
inline constexpr int BOSSFOREST = 588;
inline constexpr int ONEFIERYSKIES = 589;
inline constexpr int TWOFIERYSKIES = 590;
inline constexpr int THREEFIERYSKIES = 591;
inline constexpr int BOSSFIERY = 592;
inline constexpr int ONEGODS = 593;
inline constexpr int TWOGODS = 594;
inline constexpr int THREEGODS = 595;
inline constexpr int ONETOMBSANDS = 596;
inline constexpr int TWOTOMBSANDS = 597;
inline constexpr int THREETOMBSANDS = 598;
inline constexpr int BOSSTOMBSANDS = 599;
inline constexpr int ONESANDS = 600;
inline constexpr int TWOSANDS = 601;
inline constexpr int THREESANDS = 602;
inline constexpr int BOSSSANDS = 603;
inline constexpr int ONESEA = 604;
inline constexpr int ONEZEOSEK = 605;
inline constexpr int TWOZEOSEK = 606;
inline constexpr int THREEZEOSEK = 607;
inline constexpr int BOSSZEO = 608;
inline constexpr int TWOSEA = 609;
inline constexpr int ONERIVER = 610;
inline constexpr int TWORIVER = 611;
inline constexpr int THREERIVER = 612;
inline constexpr int BOSSDEMONSKULL = 613;
inline constexpr int ONEUNDERGROUND = 614;
inline constexpr int TWOUNDERGROUND = 615;
inline constexpr int THREEUNDERGROUND = 616;
inline constexpr int BOSSCREEPERS = 617;
inline constexpr int THREESEA = 618;
inline constexpr int ONEDUNGEON = 619;
inline constexpr int TWODUNGEON = 620;
inline constexpr int THREEDUNGEON = 621;
inline constexpr int BOSSDUNGEON = 622;
inline constexpr int ONESTONEHEIGHTS = 623;
inline constexpr int TWOSTONEHEIGHTS = 624;
inline constexpr int THREESTONEHEIGHTS = 625;
inline constexpr int BOSSHEIGHTS = 626;
inline constexpr int ONEEMERALD = 627;
inline constexpr int TWOEMERALD = 628;
inline constexpr int THREEEMERALD = 629;
inline constexpr int BOSSEMERALD = 630;
inline constexpr int ONEJUNGLE = 631;
inline constexpr int TWOJUNGLE = 632;
inline constexpr int THREEJUNGLE = 633;
inline constexpr int THREESEASECOND = 634;
inline constexpr int BOSSSEA = 635;
inline constexpr int ONECOLDMOON = 636;
inline constexpr int TWOCOLDMOON = 637;
inline constexpr int THREECOLDMOON = 638;
inline constexpr int BOSSCOLDMOON = 639;
inline constexpr int ONECOLDMOONGRASS = 640;
inline constexpr int TWOCOLDMOONGRASS = 641;
inline constexpr int THREECOLDMOONGRASS = 642;
inline constexpr int BOSSCOLDMOONGRASS = 643;
inline constexpr int ONEICE = 644;
inline constexpr int TWOICE = 645;
inline constexpr int THREEICE = 646;
inline constexpr int ONEBATTLE = 647;
inline constexpr int ONEDARKNESS = 648;
inline constexpr int TWODARKNESS = 649;
inline constexpr int THREEDARKNESS = 650;
inline constexpr int BOSSDARKNESS = 651;

// Locked-tile covers, in spot order (spot 634 has none).
inline constexpr int GREYONEWARHAMMER = 25100;
inline constexpr int GREYTWOWARHAMMER = 25101;
inline constexpr int GREYTHREEWARHAMMER = 25102;
inline constexpr int GREYBOSSWARHAMMER = 25103;
inline constexpr int GREYONEFOREST = 25104;
inline constexpr int GREYTWOFOREST = 25105;
inline constexpr int GREYTHREEFOREST = 25106;
inline constexpr int GREYBOSSFOREST = 25107;
inline constexpr int GREYONEFIERY = 25108;
inline constexpr int GREYTWOFIERY = 25109;
inline constexpr int GREYTHREEFIERY = 25110;
inline constexpr int GREYBOSSFIERY = 25111;
inline constexpr int GREYONEGODS = 25112;
inline constexpr int GREYTWOGODS = 25113;
inline constexpr int GREYTHREEGODS = 25114;
inline constexpr int GREYONETOMBSANDS = 25115;
inline constexpr int GREYTWOTOMBSANDS = 25116;
inline constexpr int GREYTHREETOMBSANDS = 25117;
inline constexpr int GREYBOSSKAH = 25118;
inline constexpr int GREYONESANDS = 25119;
inline constexpr int GREYTWOSANDS = 25120;
inline constexpr int GREYTHREESANDS = 25121;
inline constexpr int GREYBOSSSANDS = 25122;
inline constexpr int GREYONESEA = 25123;
inline constexpr int GREYONEZEO = 25124;
inline constexpr int GREYTWOZEO = 25125;
inline constexpr int GREYTHREEZEO = 25126;
inline constexpr int GREYZEOBOSS = 25127;
inline constexpr int GREYTWOSEA = 25128;
inline constexpr int GREYONERIVER = 25129;
inline constexpr int GREYTWORIVER = 25130;
inline constexpr int GREYTHREERIVER = 25131;
inline constexpr int GREYDEMONBOSS = 25132;
inline constexpr int GREYONEGROUND = 25133;
inline constexpr int GREYTWOGROUND = 25134;
inline constexpr int GREYTHREEGROUND = 25135;
inline constexpr int GREYGROUNDBOSS = 25136;
inline constexpr int GREYTHREESEA = 25137;
inline constexpr int GREYONEDUNGEON = 25138;
inline constexpr int GREYTWODUNGEON = 25139;
inline constexpr int GREYTHREEDUNGEON = 25140;
inline constexpr int GREYDUNGEONBOSS = 25141;
inline constexpr int GREYHEIGHTSONE = 25142;
inline constexpr int GREYHEIGHTSTWO = 25143;
inline constexpr int GREYHEIGHTSTHREE = 25144;
inline constexpr int GREYHEIGHTSBOSS = 25145;
inline constexpr int GREYEMERALDONE = 25146;
inline constexpr int GREYEMERALDTWO = 25147;
inline constexpr int GREYEMERALDTHREE = 25148;
inline constexpr int GREYEMERALDBOSS = 25149;
inline constexpr int GREYONEJUNGLE = 25150;
inline constexpr int GREYTWOJUNGLE = 25151;
inline constexpr int GREYTHREEJUNGLE = 25152;
inline constexpr int GREYWATERBOSS = 25153;
inline constexpr int GREYMOONONE = 25154;
inline constexpr int GREYMOONTWO = 25155;
inline constexpr int GREYMOONTHREE = 25156;
inline constexpr int GREYMOONBOSS = 25157;
inline constexpr int GREYMOONGRASSONE = 25158;
inline constexpr int GREYMOONGRASSTWO = 25159;
inline constexpr int GREYMOONGRASSTHREE = 25160;
inline constexpr int GREYMOONGRASSBOSS = 25161;
inline constexpr int GREYICEONE = 25162;
inline constexpr int GREYICETWO = 25163;
inline constexpr int GREYICETHREE = 25164;
inline constexpr int GREYBATTLE = 25165;
inline constexpr int GREYDARKONE = 25166;
inline constexpr int GREYDARKTWO = 25167;
inline constexpr int GREYDARKFINAL = 25168;
inline constexpr int GREYDARKBOSS = 25169;

// Stage description objects: the lines the tiles show, then those no tile shows.
inline constexpr int HAMMERONEDESCRIBE = 25200;
inline constexpr int HAMMERTWODESCRIBE = 25201;
inline constexpr int HAMMERTHREEDESCRIBE = 25202;
inline constexpr int WARHAMMERBOSSDESCRIBE = 25203;
inline constexpr int FORESTONEDESCRIBE = 25204;
inline constexpr int FORESTTWODESCRIBE = 25205;
inline constexpr int FORESTTHREEDESCRIBE = 25206;
inline constexpr int FORESTBOSSDESCRIBE = 25207;
inline constexpr int INDUSTRIALONEDESCRIBE = 25208;
inline constexpr int INDUSTRIALTWODESCRIBE = 25209;
inline constexpr int INDUSTRIALTHREEDESCRIBE = 25210;
inline constexpr int INDUSTRIALBOSSDESCRIBE = 25211;
inline constexpr int GODSONEDESCRIBE = 25212;
inline constexpr int GODSTWODESCRIBE = 25213;
inline constexpr int GODSTHREEDESCRIBE = 25214;
inline constexpr int SANDTOMBONEDESRCRIBE = 25215;
inline constexpr int SANDTOMBTWODESCRIBE = 25216;
inline constexpr int SANDTOMBTHREEDESCRIBE = 25217;
inline constexpr int SANDTOMBBOSSDESCRIBE = 25218;
inline constexpr int SANDSONEDESCRIBE = 25219;
inline constexpr int SANDSTWODESCRIBE = 25220;
inline constexpr int SANDSTHREEDESCRIBE = 25221;
inline constexpr int SANDSBOSSDESCRIBE = 25222;
inline constexpr int DARKWATERSONEDESCRIBE = 25223;
inline constexpr int ISLANDONEDESCRIBE = 25224;
inline constexpr int ISLANDWODESCRIBE = 25225;
inline constexpr int ISLANDTHREEDESCRIBE = 25226;
inline constexpr int ISLANDBOSSDESCRIBE = 25227;
inline constexpr int DARKWATERSTWOSESCRIBE = 25228;
inline constexpr int RIVERONEDESCRIBE = 25229;
inline constexpr int RIVERTWODESCRIBE = 25230;
inline constexpr int RIVERTHREEDESCRIBE = 25231;
inline constexpr int RIVERBOSSDESCRIBE = 25232;
inline constexpr int UNDERGROUNDONEDESCRIBE = 25233;
inline constexpr int UNDERGROUNDTWODESCRIBE = 25234;
inline constexpr int UNDERGROUNDTHREEDESCRIBE = 25235;
inline constexpr int UNDERGROUNDBOSSDESCRIBE = 25236;
inline constexpr int DARKWATERSTHREEDESCRIBE = 25237;
inline constexpr int DUNGEONONEDESCRIBE = 25238;
inline constexpr int DUNGEONTWODESCRIBE = 25239;
inline constexpr int DUNGEONTHREEDESCRIBE = 25240;
inline constexpr int DUNGEONBOSSDESCRIBE = 25241;
inline constexpr int HEIGHTSONEDESCRIBE = 25242;
inline constexpr int HEIGHTSTWODESCRIBE = 25243;
inline constexpr int HEIGHTSTHREEDESCRIBE = 25244;
inline constexpr int HEIGHTSBOSSDESCRIBE = 25245;
inline constexpr int EMERALDONEDESCRIBE = 25246;
inline constexpr int EMERLDTWODESCRIBE = 25247;
inline constexpr int EMERALDTHREEDESCRIBE = 25248;
inline constexpr int EMERALDBOSSDESCRIBE = 25249;
inline constexpr int LOSTWORLDONEDESCRIBE = 25250;
inline constexpr int LOSTWORLDTWODESCRIBE = 25251;
inline constexpr int LOSTWORLDTHREEDESCRIBE = 25252;
inline constexpr int DARKWATERSBOSSDESCRIBE = 25253;
inline constexpr int COLDMOONONEDESCRIBE = 25254;
inline constexpr int COLDMOONTWODESCRIBE = 25255;
inline constexpr int COLDMOONTHREEDESCRIBE = 25256;
inline constexpr int COLDMOONBOSS = 25257;
inline constexpr int COLDMOONGRASSONEDESCRIBE = 25258;
inline constexpr int COLDMOONGRASSTWODESCRIBE = 25259;
inline constexpr int COLDMOONGRASSTHREEDESCRIBE = 25260;
inline constexpr int COLDONEDESCRIBE = 25261;
inline constexpr int COLDTWODESCRIBE = 25262;
inline constexpr int COLDTHREEDESCRIBE = 25263;
inline constexpr int BATTLEDESCRIBE = 25264;
inline constexpr int DRACONANONEDESCRIBE = 25265;
inline constexpr int DRACONANTWODESCRIBE = 25266;
inline constexpr int DRACONANFINALDESCRIBE = 25267;
inline constexpr int DRACONANBOSSDESCRIBE = 25268;
inline constexpr int JUNGLEONEDESCRIBE = 25269;
inline constexpr int JUNGLETWODESCRIBE = 25270;
inline constexpr int JUNGLETHREEDESCRIBE = 25271;
inline constexpr int COLDBOSSDESCRIBE = 25272;
inline constexpr int PHOENIXONEDESCRIBE = 25273;
inline constexpr int DESCRIPTIONSDELETE = 25300;  // removes every stage description at its creation

// The land-select screen: its boxes keep the game's numbers.
inline constexpr int EXITER = 671;          // back to the title
inline constexpr int LEVELOPENCNTRL = 673;  // opens the stages while the all-levels cheat is on
inline constexpr int WARRIORSBOX = 674;     // to the warrior select
inline constexpr int WARRIORSTWOBOX = 675;  // to player two's warrior select
inline constexpr int LANDSEL = 25700;       // the map's cursor
inline constexpr int CHECKPOZERO = 25701;   // clears the checkpoint as the map opens
inline constexpr int EXITQUESTION = 25702;  // the exit box's "EXIT CURRENT GAME?" over the map
inline constexpr int LANDNAMES = 25704;       // the lands' names on the map

// Title cards, their remover, the coin purse's emptier and the stage exits
// (25400-25699). The cards take their numbers in the order of the card table
// (title_card_rows.hpp) from the first, the exits in the order of the exit
// table (stage_exit_rows.hpp).
inline constexpr int FIRSTTITLECARD = 25400;  // 75 cards: 25400-25474
inline constexpr int LOGODESTROY = 25480;     // takes most cards away 150 steps into the scene
inline constexpr int STARTCOINSZERO = 25481;  // empties the coin purse
inline constexpr int FIRSTSTAGEEXIT = 25500;  // 65 exits: 25500-25564

// The map's save boxes: the current slot's (A writes its slot file) and the
// second family's save and load boxes.
inline constexpr int SAVEBOXONE = 1843;
inline constexpr int SAVEBOXTWO = 1844;
inline constexpr int SAVEBOXTHREE = 1845;
inline constexpr int SAVEGAMEBOX = 669;
inline constexpr int LOADGAMEBOX = 670;

// The unlock messages and the ending slides (25900-25999).
inline constexpr int CRONINSHROUDWORD = 25900;  // the six unlock messages, in table order
inline constexpr int JAISWORDWORD = 25901;
inline constexpr int EMERALDKINGWORD = 25902;
inline constexpr int UREKWORD = 25903;
inline constexpr int UREKWORDTWO = 25904;
inline constexpr int SACREDGODSWORDSS = 25905;
inline constexpr int EPICLINERCNTRL = 25910;     // the epilogue's slide show, in DEATHROOM
inline constexpr int CONGRATSEPICLINER = 25911;  // the congratulation slides, in CONGRATS
inline constexpr int RVGAMEBACK = 25920;         // the eight slide drawers, in show order
inline constexpr int VORNISKBACK = 25921;
inline constexpr int INCOLLABBACK = 25922;
inline constexpr int NAMESCOLLABBACK = 25923;
inline constexpr int COLLABLOGOBACK = 25924;
inline constexpr int CONONE = 25925;
inline constexpr int CONTWO = 25926;
inline constexpr int CONTHREEFINAL = 25927;

}  // namespace veldra::obj
