#pragma once
// Each subsystem installs itself into the game's assets: its object types,
// the start code of its scenes, its timelines. The app calls them all.
#include "engine/world.hpp"

namespace veldra {

void install_state(Assets& assets);
void install_player(Assets& assets);
void install_stage(Assets& assets);
void install_enemies(Assets& assets);
void install_weapons(Assets& assets);
void install_bosses(Assets& assets);
void install_world_map(Assets& assets);
void install_frontend(Assets& assets);
void install_select(Assets& assets);
void install_roster(Assets& assets);

// All of the above, in order.
void install_all(Assets& assets);

}  // namespace veldra
