#include "app/subsystems.hpp"
#include "frontend/all_levels_switch.hpp"
#include "frontend/continue_screen.hpp"
#include "frontend/file_select.hpp"
#include "frontend/pause_menu.hpp"
#include "frontend/selection_cursor.hpp"

namespace veldra {

void install_frontend(Assets& assets) {
  install_all_levels_switch(assets);
  install_continue_screen(assets);
  install_file_select(assets);
  install_pause_menu(assets);
  install_selection_cursor(assets);
}

}  // namespace veldra
