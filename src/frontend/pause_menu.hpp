#pragma once
// The pause menu. OPENMENU, placed in every stage, makes a GAMEMENU when the
// pause button is held. The menu freezes the room by deactivating every
// other instance (OPENMENU too, so no second menu is made), shows the
// INTROBUTTBACK backdrop over the frozen scene and then, in its step, the
// first of these acting: A resumes (the menu goes and activates every
// instance), B goes to the title, X ends the game.
//
// B and X act only when pressed after the menu opened: a button held for a
// throw or a slash at the moment of pausing must not leave the stage or end
// the game, losing the play since the last save. A acts at once.
//
// Resuming activates every instance, also one that deactivated itself
// before the pause; only while a death's restart timer runs do the player's
// bodies stay as the death left them, so a pause never costs a second life.
#include "engine/world.hpp"

namespace veldra {

void install_pause_menu(Assets& assets);

}  // namespace veldra
