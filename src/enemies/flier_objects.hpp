#pragma once
// Object numbers of the fliers and the spawners that release them. The
// weapon kinds and the explosions name them by these numbers.

namespace veldra::obj {

inline constexpr int AVIARY = 149;
inline constexpr int VULTURE = 173;
inline constexpr int BIRDCREATE = 201;
inline constexpr int PARADISEBIRD = 202;
inline constexpr int EYEBATZa = 212;
inline constexpr int EYEBATZb = 213;
inline constexpr int EYEBATZc = 214;
inline constexpr int BATHEMOTHL = 216;
inline constexpr int DRAGONLEFT = 238;
inline constexpr int DRAGONCREATE = 239;
inline constexpr int PIRAHNACREATE = 243;
inline constexpr int GHOSTLEFT = 246;
inline constexpr int DOVEFLYCREATE = 259;
inline constexpr int SOLDIERFLYCREATE = 260;
inline constexpr int DOVEFLY = 261;
inline constexpr int SOLDIERFLY = 262;
inline constexpr int SOLDIERFLYTWO = 263;
inline constexpr int SNOWFLYCREATE = 275;
inline constexpr int SNOWFLY = 276;

}  // namespace veldra::obj
