#include "app/subsystems.hpp"
#include "frontend/all_levels_switch.hpp"
#include "frontend/cheat_room.hpp"
#include "frontend/continue_screen.hpp"
#include "frontend/file_select.hpp"
#include "frontend/music_settings.hpp"
#include "frontend/pause_menu.hpp"
#include "frontend/selection_cursor.hpp"
#include "frontend/sound_test.hpp"

namespace veldra {

void install_frontend(Assets& assets) {
  install_all_levels_switch(assets);
  install_continue_screen(assets);
  install_file_select(assets);
  install_pause_menu(assets);
  install_selection_cursor(assets);
  install_cheat_room(assets);
  install_sound_test(assets);
  install_music_settings(assets);
}

}  // namespace veldra
