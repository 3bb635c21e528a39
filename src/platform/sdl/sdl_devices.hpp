#pragma once
// SDL's controllers, joysticks, keyboard and mouse as our own device events:
// opens devices as they are plugged in and closes them as they go.
#include <SDL.h>

#include <map>
#include <string>

#include "platform/input_mapping.hpp"
#include "platform/letterbox.hpp"

namespace veldra {

class SdlDevices {
 public:
  SdlDevices() = default;
  SdlDevices(const SdlDevices&) = delete;
  SdlDevices& operator=(const SdlDevices&) = delete;
  ~SdlDevices();

  // Loads controller mappings from a gamecontrollerdb.txt when there is one; never required.
  void load_mappings(const std::string& file, std::string& message);
  // Turns one SDL event into a device event (false when it is not one);
  // `box` places the screen in the window for the mouse.
  bool translate(const SDL_Event& e, const Letterbox& box, DeviceEvent& out);

 private:
  bool open_controller(int device_index, DeviceEvent& out);
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  std::map<SDL_JoystickID, SDL_Joystick*> joysticks_;
};

Key key_from_scancode(SDL_Scancode code);

}  // namespace veldra
