#pragma once
// Death and restart: the end-step death rule of every player form, the death
// timer, the lives controller with its fall-death guard, and the scene-level
// death and reset controllers.
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kRestartDelay = 140;  // steps from a death to the scene's restart

// The death rule alone (the body's end step): at health 0 or less, blood 40 px
// to the right, one life less, a TIMETODIE, and every player body deactivated.
// True when the player died.
bool take_death_if_dead(Ctx& c);

// A warrior form's end step checks: the death rule, else the fall test (health
// 0 and a scream when the form has left the scene below; the death follows in
// the next end step).
void warrior_end_step_checks(Ctx& c);

// TIMETODIE, HEALTHANDALL, FALLHEALTH, DEATHCONTROL, DEADRESET.
void install_death_and_restart(Assets& assets);

}  // namespace veldra
