#pragma once
// Object numbers of the boss fights. Numbers fixed by the game's object order
// are used as they stand; the rest come from the bosses' block 24000-24999
// (24000-24049: the fight pattern, the death controllers and the Dark Ogre;
// 24050-24099: the Rider horde and the Dungeon Beast).

namespace veldra::obj {

// --- the fight pattern, the death controllers and every boss object ---
inline constexpr int BIGCREEPERONE = 289;
inline constexpr int BIGCREEPERTWO = 290;
inline constexpr int BIGCREEPERTHREE = 291;
inline constexpr int BIGCREEPERFOUR = 292;
inline constexpr int BIGCREEPERFIVE = 293;
inline constexpr int CREEPERDEAD = 294;
inline constexpr int DUNGEONBOSS = 295;
inline constexpr int GREENFIREBALL = 296;
inline constexpr int MANOBLUEBOSS = 311;

inline constexpr int BOSSDEADQUEU = 24000;
inline constexpr int RANDOMGROWL = 24001;
inline constexpr int MANBLUEFIREDEADQUEU = 24002;
inline constexpr int BLINDICEMANDEADQUEU = 24003;

inline constexpr int OGRETITAN = 24010;
inline constexpr int HORDEBOSS = 24011;
inline constexpr int FROSTKING = 24012;
inline constexpr int BLINDICEMAN = 24013;
inline constexpr int ANCIENTEMPEROR = 24014;
inline constexpr int SERPENTDARKWATERS = 24015;
inline constexpr int WINDGODBOSS = 24016;
inline constexpr int DEO = 24017;
inline constexpr int SEABEAST = 24018;
inline constexpr int CADABARBOSS = 24024;
inline constexpr int KAH = 24025;
inline constexpr int CHIEFMOLE = 24026;

// --- the Rider horde and the Dungeon Beast (24050-24099) ---

// --- the Man of Blue Fire and the Lord of the Frost (24100-24149) ---
inline constexpr int BLUEFIREBALLL = 312;  // the Man of Blue Fire's boomerang

// --- the Darkwater Serpent and the Wind God (24200-24249) ---
inline constexpr int GODTWISTER = 24200;
inline constexpr int GODOILBARREL = 24201;
inline constexpr int GODSNAKES = 24202;

// --- the sea beast and the five creepers (24300-24349) ---
inline constexpr int SEABEASTATTACKBAR = 24300;

// --- the Chief Mole, the throne scene and the sequences without a starter (24350-24399) ---
inline constexpr int COLDFLOORBREAK = 24350;
inline constexpr int DRACONANTHRONEOBJ = 24351;
inline constexpr int WORDSCONTROL = 24352;
inline constexpr int DRACWORDONE = 24353;
inline constexpr int MERCWORDONE = 24354;
inline constexpr int DRACWORDTWO = 24355;
inline constexpr int DRACONANKILL = 24356;
// The development scene's runner of one sequence each.
inline constexpr int SEQUENCERUNNER = 24357;

}  // namespace veldra::obj

// The boss floors are the stage's (stage/floor_objects.hpp).
