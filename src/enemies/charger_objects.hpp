#pragma once
// Object numbers of the chargers and the transformers. The weapon kinds and
// the explosions name many of them by these numbers.

namespace veldra::obj {

// The chargers.
inline constexpr int HEADLESSMONSTER = 151;
inline constexpr int PHANTOMHORSEjump = 163;
inline constexpr int PUMPKINDEMONIO = 182;
inline constexpr int VAMPIERE = 185;
inline constexpr int PENGUIN = 189;
inline constexpr int SOLDIERPENGUIN = 190;
inline constexpr int RUNE = 200;
inline constexpr int DARKMANHORSE = 229;

// SKINNED and its two attack forms.
inline constexpr int SKINNED = 152;
inline constexpr int SKINNEDATTACKR = 153;
inline constexpr int SKINNEDATTACKL = 154;

// The biting fish of the icy and the red waters.
inline constexpr int BITEATTACKL = 194;
inline constexpr int BITEL = 195;
inline constexpr int BITEATTACKR = 196;
inline constexpr int BITER = 197;
inline constexpr int BBITEATTACKL = 221;
inline constexpr int BBITEL = 222;
inline constexpr int BBITEATTACKR = 223;
inline constexpr int BBITER = 224;

// The creeper and bat chains.
inline constexpr int CREEPSTIFF = 208;
inline constexpr int CREEPAPPEAR = 209;
inline constexpr int HUNGBATZ = 210;
inline constexpr int BATZ = 211;

}  // namespace veldra::obj
