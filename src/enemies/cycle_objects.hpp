#pragma once
// Object numbers of the attack-and-rest enemies: those that attack once when
// the player comes near, hold the pose, rest and may attack again, and the
// thief's two rolls. The weapon kinds and the dismat bubble name them by
// these numbers.

namespace veldra::obj {

inline constexpr int GRASSNINJA = 160;
inline constexpr int DISMAT = 199;
inline constexpr int DARKSINNER = 230;
inline constexpr int DARKERSINNER = 236;
inline constexpr int PIRATEFACE = 247;
inline constexpr int THIEFMAN = 248;
inline constexpr int THIEFMANROLLR = 249;
inline constexpr int THIEFMANROLLL = 250;
inline constexpr int ICEEPENGUIN = 251;
inline constexpr int MINNERPENGUIN = 267;
inline constexpr int MANEATER = 278;
inline constexpr int SNAKES = 281;
inline constexpr int REPTILLA = 282;
inline constexpr int BONILLA = 283;

}  // namespace veldra::obj
