#pragma once
// Object numbers of the stage elements: traps, fire, barrels, quakes,
// explosions, effects, gibs, props, backdrops, thunder and stage music.
// Numbers fixed by the game's object order are used as they stand; the rest
// come from the stage range, 21500 upward (21000-21499 is left to the floors).
#include "enemies/objects.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "weapons/objects.hpp"

namespace veldra::stage {

// --- partners owned by core play and the floors, named here from their headers ---
using obj::PLAYERDUMMY;
using obj::MAINFLOOR;
using obj::MAINFLOORSOLID;
using obj::TURNLEFTMARK;
using obj::TURNRIGHTMARK;
using obj::SMASHSTOPMARK;
using obj::ENEMYWALL;
using obj::BARRELFLOOR;
using obj::FIERYLEDGE;
using obj::BOSSFLOOR;
using obj::FLOOR143;
using obj::SHATTERFLOOR;
using obj::EMERALDSPIKEFLOOR;
using obj::BUBBLESPIKEFLOOR;
using obj::UNDERSPIKEFLOOR;
using obj::ACIDFLOOR;
using obj::ELECTRIC;  // the bat fence's spark; the warriors' zone list names it
using obj::HEALTHFULL;
using obj::POINTSHUNDREDITEM;
using obj::POINTSFIVEHUNDREDITEM;
using obj::POINTSTHOUSANDITEM;
using obj::EXTRALIFEITEM;
using obj::CONTINUEITEM;
using obj::COINONE;
using obj::WM;  // the weapon kinds that break vases
using obj::WMBLUETHUNDER;
using obj::WMFIRE;
using obj::WMFIRENODELETE;
using obj::WMBLOODGORE;
using obj::WMBUBBLEUP;
// The walkers the ZOMBIES sequence drops.
using obj::MRCRAWLY;
using obj::EYESPOOKER;
using obj::CREEPER;
using obj::DEADMOURNER;

// --- partners whose owners have no header yet, named by their fixed numbers ---
// The thing whose touch breaks ROCCA, and the thing that ends an explosion.
inline constexpr int ROCCABREAKER = 773;
inline constexpr int EXPLOSIONSTOPPER = 310;

// --- traps and falling hazards ---
inline constexpr int BATFENCEANIM = 685;
inline constexpr int BATFENCE1 = 686;
inline constexpr int GRASSHANDR = 21500;
inline constexpr int GRASSHANDL = 21501;
inline constexpr int DESERTHANDR = 21502;
inline constexpr int DESERTHANDL = 21503;
inline constexpr int BLOODHANDR = 21504;
inline constexpr int BLOODHANDL = 21505;
inline constexpr int GRASSHANDGRAB = 694;
inline constexpr int GRASSHANDGRABL = 696;
inline constexpr int DESERTHANDGRAB = 698;
inline constexpr int DESERTHANDGRABL = 700;
inline constexpr int BLOODHANDGRAB = 702;
inline constexpr int BLOODHANDGRABL = 704;
inline constexpr int ICESPIKE = 706;
inline constexpr int ICESPIKEFALL = 707;
inline constexpr int SPIKEUNDER = 708;
inline constexpr int SPIKEUNDERFALL = 709;
inline constexpr int EMERALDSPIKEFALL = 710;
inline constexpr int BUBBLESPIKEFALL = 711;
inline constexpr int ACIDDRIPER = 21506;
inline constexpr int ACIDDRIP = 21507;
inline constexpr int SMASHBLOCK = 749;
inline constexpr int SMASHBLOCKUP = 750;
inline constexpr int TWIZTER = 21508;
inline constexpr int VINE = 21509;
inline constexpr int WRAPBLOCK = 21510;
inline constexpr int ARUBBLE = 769;
inline constexpr int BRUBBLE = 770;
inline constexpr int CRUBBLE = 771;

// --- fire, barrels and quakes ---
inline constexpr int POPPEREMBERS = 21520;
inline constexpr int FIREPOPLEFT = 21521;
inline constexpr int FIREPOPRIGHT = 21522;
inline constexpr int FIREDEBRI = 21523;
inline constexpr int FIREPOPPERUP = 21524;
inline constexpr int FIRESPINNER = 21525;
inline constexpr int FIRESPITTERL = 21526;
inline constexpr int FIRESPITTERR = 21527;
inline constexpr int DRAGBREATHL = 21528;
inline constexpr int DRAGBREATHR = 21529;
inline constexpr int BLSKULLFIRE = 21530;
inline constexpr int BLSKULLS = 732;
inline constexpr int FIREFIREGO = 21531;
inline constexpr int FIREFROMSKY = 21532;
inline constexpr int FIREHURTGATE = 21533;  // reopens the hurt gate a fire touch closed
inline constexpr int OILDEBARREL = 725;
inline constexpr int CHEMDBARREL = 726;
inline constexpr int TNTBOMB = 727;
inline constexpr int CONTROLQUAKE = 21540;
inline constexpr int QUAKEMAKER = 21541;
inline constexpr int QUAKES = 21542;
inline constexpr int ALLLEVQUAKE = 21543;

// --- explosions ---
inline constexpr int EXPLODETOENEMY = 21550;
inline constexpr int EXPLODETOALL = 21551;
inline constexpr int PURPLEEXPLODETOALL = 21552;
// Seen only: the purple flash a broken target (and a boss's death) leaves.
inline constexpr int PURPLEEXPLODETOENEMY = 21553;
// Seen only: the purple flash an ice volley leaves at its thrower (numbered
// from the bosses' block, whose sequence makes it).
inline constexpr int PURPLEXPLOTOPLAYER = 24390;
inline constexpr int EXPLODETOPLAYER = 774;
inline constexpr int ICETOPLAYER = 778;

// --- effects and gibs ---
inline constexpr int BLOODSPLATTER = 21560;
inline constexpr int ENEMYBLOODSPLATTER = 679;
inline constexpr int BLOODLEFTOBJ = 680;
inline constexpr int OUCHEE = 681;
inline constexpr int BLOODRIGHTOBJ = 682;
inline constexpr int DEATHSCREAM = 21562;
inline constexpr int WATERSPLASH = 21563;
inline constexpr int POINTSUP = 21564;
inline constexpr int THOUSPOINTS = 21565;
inline constexpr int BLOODSPLASH = 21566;
inline constexpr int BONEPROPa = 21567;  // the ice kind's bone, left where made
inline constexpr int BUBBLEUP = 805;
inline constexpr int TELEFLAMEPROP = 806;
inline constexpr int PARTXLONE = 789;
inline constexpr int BONEXLONE = 790;
inline constexpr int BONEPROPd = 791;
inline constexpr int PARTXLTWO = 792;
inline constexpr int PARTBODYONE = 793;
inline constexpr int PARTBODYTWO = 794;
inline constexpr int PARTBODYTHREE = 795;
inline constexpr int PARTBODYFOUR = 796;
inline constexpr int BODYXLPIECEONE = 797;
inline constexpr int BODYXLPIECETWO = 798;
inline constexpr int BODYXLPIECETHREE = 799;
inline constexpr int BODYXLPIECEFOUR = 800;
inline constexpr int BODYPIECEONE = 801;
inline constexpr int BODYPIECETWO = 802;
inline constexpr int BODYPIECETHREE = 803;
inline constexpr int BODYPIECEFOUR = 804;
inline constexpr int BURNTPARTS = 807;
inline constexpr int XLBURNTPARTS = 808;
inline constexpr int BODYPARTS = 809;
inline constexpr int BODYXLPARTS = 810;

// --- props ---
inline constexpr int ANCIENTVASE = 21570;
inline constexpr int MINECART = 21571;
inline constexpr int MOVLEFTCART = 21572;
inline constexpr int WINDER = 21573;
inline constexpr int LIGHTGRAVITATOR = 21574;
inline constexpr int ROCCA = 21575;
inline constexpr int WHITEPUFFYONE = 21576;
inline constexpr int WHITEPUFFYTWO = 21577;
// The breakable target: a straw butt on a stand that weapons break.
inline constexpr int STRAWTARGET = 748;
// The decor rows take 21580 upward in table order (props.cpp).
inline constexpr int kFirstDecor = 21580;

// --- backdrops and thunder ---
// The backdrop rows take 21600 upward in table order (backdrops.cpp).
inline constexpr int kFirstBackdrop = 21600;
inline constexpr int COURTYARDCOLOR = 21640;
inline constexpr int THUNDERFLASH = 424;

// --- stage music ---
// The controller rows take 21650 upward in table order (music.cpp).
inline constexpr int kFirstMusicController = 21650;
inline constexpr int INTROANDMUS = 21690;
inline constexpr int QUAKER = 21691;
inline constexpr int THUNDERNRAIN = 21692;
inline constexpr int SFXQUAKE = 21693;

}  // namespace veldra::stage
