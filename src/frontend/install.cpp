#include "app/subsystems.hpp"
#include "frontend/all_levels_switch.hpp"
#include "frontend/cheat_room.hpp"
#include "frontend/continue_screen.hpp"
#include "frontend/file_select.hpp"
#include "frontend/main_menu_cursor.hpp"
#include "frontend/music_settings.hpp"
#include "frontend/pause_menu.hpp"
#include "frontend/opening_props.hpp"
#include "frontend/opening_scroller.hpp"
#include "frontend/selection_cursor.hpp"
#include "frontend/sound_test.hpp"
#include "frontend/splash_objects.hpp"
#include "frontend/title_chain.hpp"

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
  install_splash(assets);
  install_opening(assets);
  install_opening_props(assets);
  install_title_chain(assets);
  install_main_menu(assets);
}

}  // namespace veldra
