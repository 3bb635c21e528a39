#pragma once
// The save options of the command line: --load at start, --save-at after a frame.
#include "app/game.hpp"

namespace veldra {

// Loads --load FILE before the first frame; a failure is reported on stderr
// and the game starts normally.
void apply_load_option(Game& game, const Options& options);
// After each frame: writes the saves --save-at asks for at this frame; false
// when one of them could not be written (said on stderr, the run goes on).
bool save_after_frame(Game& game, const Options& options);

}  // namespace veldra
