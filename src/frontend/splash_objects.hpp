#pragma once
// The maker's splash: BLOODLOGO shows the maker's name and moves on to the
// next scene after 200 frames; HANDBLOODY silences the sounds and rises;
// BYRAVENFELL shows the one-line caption; LOGORV is the thunder logo.
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kSplashFrames = 200;

void install_splash(Assets& assets);

}  // namespace veldra
