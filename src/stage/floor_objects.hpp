#pragma once
// Object numbers of the floors, markers, zones, waters, floor pieces, moving
// platforms and stage creatures. Kinds without a number in the game's object
// order take one from the stage block (21000-21099 here).
#include "enemies/shot_objects.hpp"

namespace veldra::obj {

// Floor kinds without handlers of their own.
inline constexpr int BARRELFLOOR = 43;
inline constexpr int FIERYLEDGE = 44;
inline constexpr int BOSSFLOOR = 45;
inline constexpr int FLOOR143 = 143;  // a solid floor known only by its number
inline constexpr int FLOOR41 = 41;    // the battle's jump-through floor, known only by its number
inline constexpr int SHATTERFLOOR = 67;
inline constexpr int ICEMANFLOOR = 97;
inline constexpr int THRONEFLOOR = 107;
inline constexpr int BEASTFLOOR = 124;
inline constexpr int EMERALDSPIKEFLOOR = 69;
inline constexpr int BUBBLESPIKEFLOOR = 75;
inline constexpr int UNDERSPIKEFLOOR = 84;
inline constexpr int ACIDFLOOR = 95;
inline constexpr int LEDGEFLOORTWO = 96;
inline constexpr int LEDGEFLOORTHREE = 1216;
inline constexpr int MAINFLOOR = 1687;
inline constexpr int MAINFLOORSOLID = 1688;
inline constexpr int LEDGEFLOOR = 1689;
inline constexpr int COMBOBREAKZONE = 1690;
inline constexpr int MOVINGFLOOR = 21000;
inline constexpr int GLACIEROBJ = 21001;
inline constexpr int MAINFLOORFLAT = 21002;

// Invisible markers.
inline constexpr int ENEMYWALL = 138;
inline constexpr int STOPMARKER = 1658;
inline constexpr int TURNLEFTMARK = 1662;
inline constexpr int TURNRIGHTMARK = 1663;
inline constexpr int SMASHSTOPMARK = 1664;

// Zones and waters (their effect lives in the warriors' handlers; the bat
// fence's spark ELECTRIC is defined with the traps).
inline constexpr int GRAVITYUPZONE = 307;
inline constexpr int ELECTRIC = 689;
inline constexpr int CLIMBZONE = 761;
inline constexpr int SPRINGPAD = 766;
inline constexpr int WATERICEE = 1289;
inline constexpr int REDWATERS = 1291;
inline constexpr int GODWATERS = 1293;
inline constexpr int FALLOBLOOD = 21003;
inline constexpr int BOUNCESURFACE = 1290;  // the Sacred Gods' moon bounces off it

// Floor pieces with code.
inline constexpr int PURPLEFLOORSOLID = 21010;
inline constexpr int BIGGREENMAIN = 21011;
inline constexpr int JADEFLOOROBJ = 21012;
inline constexpr int SOLIDICE = 21013;
inline constexpr int ROCBLU = 21014;
inline constexpr int DUNGEONDBLOC = 21015;
inline constexpr int DESERTBREAK = 21016;
inline constexpr int RUBBLEMOVING = 21017;

// Moving platforms.
inline constexpr int HMOVLIGHTFLOOR = 21020;
inline constexpr int ICEEMOVPLATFORM = 21021;
inline constexpr int VMOVLIGHTFLOOR = 21022;
inline constexpr int VERTGLACIER = 21023;
inline constexpr int VMOVINGFLOOR = 21024;
inline constexpr int RIVERMOVINGFLOOR = 21025;

// Stage creatures.
inline constexpr int TURTLEGOD = 264;
inline constexpr int MOONDINO = 271;
inline constexpr int AQUAFISH = 272;
inline constexpr int PINKFISH = 273;
inline constexpr int SILVERFISH = 274;
inline constexpr int DARKDRUIDOBJ = 234;

}  // namespace veldra::obj

// A partner the floor pieces react to, owned by the enemies (the fuse bomb).
// The falling ice spike is named in stage/objects.hpp with the other traps.
namespace veldra::floor_partner {

using obj::BOMBFUSER;

}  // namespace veldra::floor_partner
