#pragma once
// The story cutscenes: the prologue and epilogue runs, the river, shaman,
// future-city, gods and darkness scenes, and the battle's charging actors.
// Each scene is a room of a few controllers and figures that count frames,
// move, show banners and then go on to the next room.
#include "engine/world.hpp"

namespace veldra {

inline constexpr const char* kTitleSongNumber = "93";  // stopped as the prologue begins

// The epilogue runners' pace: a new real from 6 up to 8 every frame.
inline constexpr double kRunnerSlowest = 6, kRunnerSpread = 2;

// The future city: the banner's timer, then the sabre falls from this point.
inline constexpr int kFutureWordsFrames = 300;
inline constexpr double kSabreDropX = 630, kSabreDropY = 60;

// The gods scene.
inline constexpr double kGodsWalk = 4;
inline constexpr int kGodsPause = 20;
inline constexpr double kGodsWordsX = 1250, kGodsWordsY = 360;
inline constexpr int kGodsWordsShow = 100, kGodsWordsEnd = 800;
inline constexpr int kDoves = 20;
inline constexpr double kDoveSpeed = 12;
inline constexpr int kDoveSpan = 1000;             // x from 0 to this
inline constexpr int kDoveAbove = 200, kDoveBelow = 20;  // y about the god figure

// The darkness scroll.
inline constexpr double kDarknessRise = 3.4, kCliffsRise = 3.6;
inline constexpr int kDarknessFrames = 800;

void install_story_timers(Assets& assets);
void install_story_scenes(Assets& assets);
void install_battle_actors(Assets& assets);

inline void install_story_cutscenes(Assets& assets) {
  install_story_timers(assets);
  install_story_scenes(assets);
  install_battle_actors(assets);
}

}  // namespace veldra
