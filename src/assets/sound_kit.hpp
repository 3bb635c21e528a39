#pragma once
// The sound kit: every sound and song of the game made from recipes.
//
//   SoundBank bank;                      // 44100 Hz mono
//   std::vector<std::string> problems;
//   bank.load_folder(assets_dir + "/sounds", problems);
//   if (auto file = bank.override_file("SPLASH")) { /* decode *file */ }
//   const Pcm& splash = bank.pcm("SPLASH");   // rendered now, kept after
//
// Recipes (NAME.json) are described in sound_recipe.hpp, songs (name.song)
// in song_format.hpp.
#include "assets/song_format.hpp"
#include "assets/song_render.hpp"
#include "assets/sound_bank.hpp"
#include "assets/sound_recipe.hpp"
#include "assets/sound_synth.hpp"
