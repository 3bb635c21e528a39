#pragma once
// Kah KAH, the boss of the Sand Tomb: it flies path 7 lap after lap and its
// looping sequence GREENGHOSTBALL sends out pairs of green fires, to the
// right and to the left in turn. Only weapons count and kill; its touch
// hurts on a cooldown of its own.
#include <array>
#include <string_view>

#include "engine/world.hpp"

namespace veldra::boss {

// Each lap is run again from where Kah ends the last one: path 7 closes on
// itself, so every lap begins at Kah's start.
inline constexpr std::string_view kKahPath = "path7";
inline constexpr double kKahPathSpeed = 14;

inline constexpr int kTouchAlarm = 2;  // sets `hit` back to 1

inline constexpr int kFireTimeline = 28;
inline constexpr std::string_view kFireName = "GREENGHOSTBALL";
// Nine moments, the first at 0; the lap is 161 steps.
inline constexpr std::array<double, 9> kFireMoments = {0, 20, 40, 60, 80, 100, 120, 140, 160};
inline constexpr double kFireSpeed = 14;
// The two directions of a moment's fires: even moments right, odd ones left.
struct FirePair {
  double first, second;
};
inline constexpr FirePair kFiresRight{0, 315}, kFiresLeft{180, 225};

// Kah's touch gate, an instance value apart from `hitme`.
int hit(const Instance& kah);

void install_kah(Assets& assets);

}  // namespace veldra::boss
