#pragma once
// The two slide shows that close the game: the epilogue's in DEATHROOM and
// the congratulation slides in CONGRATS. Each controller runs its show's
// timeline; each moment puts up the next full-screen picture and takes every
// earlier one of its show away. Once the last picture is up, A or any key
// (pressed after every button was let go) goes back to the title; leaving
// the epilogue also ends the title's attract run.
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kEpilogueSlidesTimeline = 36;
inline constexpr int kCongratsSlidesTimeline = 37;

void install_ending_slides(Assets& assets);

}  // namespace veldra
