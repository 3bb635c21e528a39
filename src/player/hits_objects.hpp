#pragma once
// Object numbers of the hurt tokens, the death and lives controllers, the
// displays, the random pickups and the spent checkpoint flag. None of them has
// a number of its own in the game's object order, so they take numbers from
// core play's reserved block (20500-20599 is this file's share).

namespace veldra::obj {

inline constexpr int HURTS = 20500;            // ordinary hit token: one hit of 10
inline constexpr int HURTBIG = 20501;          // heavy hit token: one hit of 25
inline constexpr int ISCREAM = 20502;          // one-shot scream
inline constexpr int TIMETODIE = 20503;        // restarts the scene 140 steps after a death
inline constexpr int HEALTHANDALL = 20504;     // lives controller of the stage scenes
inline constexpr int FALLHEALTH = 20505;       // fall-death guard
inline constexpr int DEATHCONTROL = 20506;     // silence, then the title
inline constexpr int DEADRESET = 20507;        // back to the start-up scene
inline constexpr int HUDVIEWER = 20508;        // the heads-up display
inline constexpr int DRAWCOMBOSYSTEM = 20509;  // the combo display
inline constexpr int ITEMSRANDOM = 20510;      // becomes a random item
inline constexpr int LIFEORB = 20511;          // unused orb
inline constexpr int FLAGBLAC = 20512;         // the spent checkpoint flag

}  // namespace veldra::obj
