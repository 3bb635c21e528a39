#pragma once
// Object numbers of the shooters, the trail layer and the throwers. The
// weapon kinds and the explosions name them by these numbers.

namespace veldra::obj {

inline constexpr int YELLOWCOBRA = 150;
inline constexpr int BONEATTACKLEFT = 158;
inline constexpr int BOLA = 164;
inline constexpr int VOLOTO = 166;
inline constexpr int FIERYGUARD = 167;
inline constexpr int ZET = 169;
inline constexpr int KHAOZ = 170;
inline constexpr int FIERYDEMON = 171;
inline constexpr int WANDERER = 176;
inline constexpr int MASKOFUR = 177;
inline constexpr int DEMONIO = 186;
inline constexpr int DRGRIMfire = 188;
inline constexpr int ARTICVAMPIREfire = 193;
inline constexpr int WORSHIPPERL = 215;
inline constexpr int DEADONE = 217;
inline constexpr int POSSESOR = 233;
inline constexpr int GIBBSL = 279;
inline constexpr int GIBBSR = 280;

}  // namespace veldra::obj
