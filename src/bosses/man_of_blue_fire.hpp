#pragma once
// The Man of Blue Fire MANOBLUEBOSS: walks between the turn markers at 12 px
// a step and, 10 steps after each turn at the right-turn marker, throws a fan
// of six boomerangs BLUEFIREBALLL that turn back once out of the scene and
// that it catches again. Its death chooses the Sacred Gods flag and the death
// controller by `global.igotgods`; MANBLUEFIREDEADQUEU leads on to the story
// scene CUTSCENEFUTURE.
#include <array>

#include "engine/world.hpp"

namespace veldra::boss {

inline constexpr double kManoBlueWalk = 12;
inline constexpr int kThrowEndAlarm = 1, kThrowAlarm = 3;
inline constexpr int kThrowDelay = 10;      // from the last step on the right-turn marker to the fan
inline constexpr int kThrowSteps = 10;      // the throw's hold on the facing sprite
inline constexpr double kBoomerangSpeed = 12;
// The fan, in the order it is thrown: from 60 degrees below the horizontal on
// the right, through straight ahead, up to straight up.
inline constexpr std::array<double, 6> kFanDirections = {300, 330, 360, 30, 60, 90};

// The boomerang's alarms and times.
inline constexpr int kTurnAlarm = 0, kRearmAlarm = 1, kCatchableAlarm = 2;
inline constexpr int kTurnWait = 20;        // from leaving the scene to the turn
inline constexpr int kHurtRest = 180;       // between two hurts of one boomerang
inline constexpr int kCatchableAfter = 20;  // steps before the boss can catch it
inline constexpr double kFallOntoMargin = 8;  // a body falling above its y + 8 is not hurt
inline constexpr double kBubbleLift = 0.5;    // the bubble kind's upward gravity
// A boomerang that lies wholly outside the scene for longer than a return
// takes (the turn's wait out and as long again back, with room to spare) has
// left for good: it is removed. So is one that leaves the scene again after
// it has turned: it has had its one return.
inline constexpr int kGoneForGood = 3 * kTurnWait;

inline constexpr int kManBlueDeathWait = 400;
inline constexpr const char* kFutureCutscene = "CUTSCENEFUTURE";

// What a weapon kind does to a boomerang it touches.
enum class BoomerangFate { FliesOn, TurnsBack, Destroyed, Rises };
// Kinds 811 to 821 in order.
inline constexpr std::array<BoomerangFate, 11> kBoomerangFates = {
    BoomerangFate::TurnsBack,  // 811 standard
    BoomerangFate::FliesOn,    // 812
    BoomerangFate::Destroyed,  // 813 blue thunder
    BoomerangFate::Destroyed,  // 814 fire
    BoomerangFate::FliesOn,    // 815
    BoomerangFate::TurnsBack,  // 816 gore
    BoomerangFate::Destroyed,  // 817 ice
    BoomerangFate::FliesOn,    // 818
    BoomerangFate::FliesOn,    // 819
    BoomerangFate::TurnsBack,  // 820 telekinesis
    BoomerangFate::Rises,      // 821 bubble
};

void install_man_of_blue_fire(Assets& assets);

}  // namespace veldra::boss
