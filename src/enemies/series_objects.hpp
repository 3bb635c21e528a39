#pragma once
// Object numbers of the second-series ground enemies. They follow the boss
// objects in the game's object order, in the order of their table; the
// weapon kinds, the explosions, the thunder powers and the battle name
// several of them by these numbers.

namespace veldra::obj {

inline constexpr int PENGUINOKING = 323;
inline constexpr int DEDRIDER = 324;
inline constexpr int TREEGOBLIN = 325;
inline constexpr int BLUEOGRE = 326;
inline constexpr int URAFATCAMEL = 327;
inline constexpr int HUNTER = 328;
inline constexpr int POLARBEAR = 329;
inline constexpr int SEASERPENTT = 330;
inline constexpr int MROGRE = 331;
inline constexpr int BLOODWOLF = 332;
inline constexpr int TARMON = 333;
inline constexpr int CARNAL = 334;
inline constexpr int SNOWMONSTER = 335;
inline constexpr int WOLFER = 336;
inline constexpr int DARKTARMON = 337;
inline constexpr int BLACKTARMON = 338;
inline constexpr int DARKFREAK = 339;
inline constexpr int GORENRIDER = 340;
inline constexpr int OGREDARK = 341;
inline constexpr int GRASSBUMBIG = 342;
inline constexpr int ELEPHANTGODOBJ = 343;
inline constexpr int GORILLAGOD = 344;
inline constexpr int GROM = 345;
inline constexpr int GROKK = 346;
inline constexpr int DARKGROM = 347;
inline constexpr int RHINOMAN = 348;
inline constexpr int BONEBEASTA = 349;
inline constexpr int BRONTAUS = 350;

}  // namespace veldra::obj
