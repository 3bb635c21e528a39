#pragma once
// The stomp combo: the combo display DRAWCOMBOSYSTEM shows the chain and keeps
// the pending bonus at 200 per stomp while it draws; a landing, or the display
// itself 300 steps after it appears, banks it.
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kComboBonusPerStomp = 200;
inline constexpr int kComboDisplaySteps = 300;  // a display banks by itself after this long
inline constexpr int kComboTimerSteps = 140;    // a landing's combo timer (the form's alarm 3)

// Score + the pending bonus, then the chain and the bonus back to 0.
void bank_combo(World& w);
// The chain ends unbanked (ledges that only break the combo).
void break_combo(World& w);
// Every combo display removed at once.
void remove_combo_displays(World& w);
bool combo_display_exists(World& w);

// What every warrior form does on a floor contact: bank, and the combo timer
// (alarm 3) to 140 steps; its expiry removes the displays (remove_combo_displays).
void land_and_bank(Ctx& c);

void install_combo(Assets& assets);

}  // namespace veldra
