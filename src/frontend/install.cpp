#include "app/subsystems.hpp"
#include "frontend/continue_standin.hpp"
#include "frontend/file_select.hpp"
#include "frontend/selection_cursor.hpp"
#include "frontend/music_settings.hpp"
#include "frontend/sound_test.hpp"

namespace veldra {

void install_frontend(Assets& assets) {
  install_continue_standin(assets);
  install_file_select(assets);
  install_selection_cursor(assets);
  install_sound_test(assets);
  install_music_settings(assets);
}

}  // namespace veldra
