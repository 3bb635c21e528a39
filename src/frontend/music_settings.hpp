#pragma once
// The music settings: the captions "Music and Sound Settings" and "Music
// Type", the level and load captions, a mouse exit to the title (the sound
// test's exit too) and the mouse button that loads the music files.
//
// The load button hands its twenty music files to the sound layer once per
// press (not once a frame while held). The names are bare file names, so the
// sound layer looks for them only in the game's folder under its usual rules;
// they name no sound to replace, so the sound layer changes nothing and says
// so once for each file.
#include <array>
#include <string_view>

#include "engine/world.hpp"

namespace veldra {

inline constexpr std::array<std::string_view, 20> kMusicFiles = {
    "Morthal the Throne of Darkness.mp3",
    "Forest Twilight.mp3",
    "Forest Twilight II.mp3",
    "Forest Twilight III.mp3",
    "Forest Twilight BOSS.mp3",
    "Forest Twilight BOSSLOADER.mp3",
    "Journey to the Ravaged Desert.mp3",
    "Ravaged Desert II.mp3",
    "Ravaged Desert III.mp3",
    "Ravaged Desert BOSS.mp3",
    "Cold Kingdom of Eternity Cutscene.mp3",
    "Cold Kingdom of Eternity.mp3",
    "Among the Ruins.mp3",
    "Death.mp3",
    "Continue.mp3",
    "Character Select.mp3",
    "Unholy.mp3",
    "Morthal the Throne of Darkness2.mp3",
    "Morthal the Throne of Darkness2.mp3",
    "BonusLevel.mp3",
};

// The load button's tint while and after it is held: purple, half seen.
inline constexpr int kLoadButtonTint = 16711808;
inline constexpr double kLoadButtonAlpha = 0.5;

void install_music_settings(Assets& assets);

}  // namespace veldra
