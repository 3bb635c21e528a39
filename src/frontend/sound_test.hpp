#pragma once
// The sound test: the cursor SONGSEL over the song buttons (PLAY, NEXT,
// PREVIOUS, STOP), the two list buttons that choose the music list every
// stage plays from, and the exit to the title. A button acts while the
// cursor is on it, A is held and the latch global.pressa is open; the latch
// opens 40 frames after the screen does and closes again for 10 or 40 frames
// after each press, so at most one button acts in a frame. NAMESONG silences
// everything as the screen opens and shows the chosen song's title.
#include "engine/world.hpp"

namespace veldra {

inline constexpr int kSoundTestOpensAfter = 40;
// The title of the chosen song: description font, white, centred on this point.
inline constexpr double kSongTitleX = 320, kSongTitleY = 440;

void install_sound_test(Assets& assets);

}  // namespace veldra
