/*
 * Turns raw SDL events into the game's DeviceEvent values and owns the open controllers and
 * joysticks. translate is called once per event and opens or closes devices as they come and go,
 * keeping them in two maps by instance id. A device that SDL has a mapping for goes to the
 * controller map, others to the joystick map, and joystick events count only for the latter.
 * Mappings should be loaded before devices are announced, since they decide which map a device
 * goes to.
 */
#include "platform/sdl/sdl_devices.hpp"

#include <filesystem>

#include "engine/quote_text.hpp"

namespace veldra {

namespace {

struct ScancodeKey {
  SDL_Scancode code;
  Key key;
};
// Scancodes name a key's position and not its letter, so controls stay in place on other keyboard
// layouts. Left and right Shift, Control and Alt share one key each, as do the two Enter keys.
constexpr ScancodeKey kScancodeKeys[] = {
    {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_B, Key::B}, {SDL_SCANCODE_C, Key::C}, {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E}, {SDL_SCANCODE_F, Key::F}, {SDL_SCANCODE_G, Key::G}, {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_I, Key::I}, {SDL_SCANCODE_J, Key::J}, {SDL_SCANCODE_K, Key::K}, {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_M, Key::M}, {SDL_SCANCODE_N, Key::N}, {SDL_SCANCODE_O, Key::O}, {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_Q, Key::Q}, {SDL_SCANCODE_R, Key::R}, {SDL_SCANCODE_S, Key::S}, {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_U, Key::U}, {SDL_SCANCODE_V, Key::V}, {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Y, Key::Y}, {SDL_SCANCODE_Z, Key::Z},
    {SDL_SCANCODE_0, Key::Num0}, {SDL_SCANCODE_1, Key::Num1}, {SDL_SCANCODE_2, Key::Num2},
    {SDL_SCANCODE_3, Key::Num3}, {SDL_SCANCODE_4, Key::Num4}, {SDL_SCANCODE_5, Key::Num5},
    {SDL_SCANCODE_6, Key::Num6}, {SDL_SCANCODE_7, Key::Num7}, {SDL_SCANCODE_8, Key::Num8},
    {SDL_SCANCODE_9, Key::Num9},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_TAB, Key::Tab}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_LSHIFT, Key::Shift}, {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control}, {SDL_SCANCODE_RCTRL, Key::Control}, {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
    {SDL_SCANCODE_F1, Key::F1}, {SDL_SCANCODE_F2, Key::F2}, {SDL_SCANCODE_F3, Key::F3}, {SDL_SCANCODE_F4, Key::F4},
    {SDL_SCANCODE_F5, Key::F5}, {SDL_SCANCODE_F6, Key::F6}, {SDL_SCANCODE_F7, Key::F7}, {SDL_SCANCODE_F8, Key::F8},
    {SDL_SCANCODE_F9, Key::F9}, {SDL_SCANCODE_F10, Key::F10}, {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_F12, Key::F12},
};

}  // namespace

// Keys not in the table give Key::None, which makes translate drop the event.
Key key_from_scancode(SDL_Scancode code) {
  for (const auto& k : kScancodeKeys)
    if (k.code == code) return k.key;
  return Key::None;
}

// Runs before SDL_Quit, because the backend declares its SDL session ahead of this object.
SdlDevices::~SdlDevices() {
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
  for (auto& [id, j] : joysticks_) SDL_JoystickClose(j);
}

void SdlDevices::load_mappings(const std::string& file, std::string& message) {
  std::error_code ec;
  // A missing file is no problem and leaves `message` as it was. The `ec` form keeps a failed
  // look-up from throwing.
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
  int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
  if (added < 0) message = "controller mappings in " + quote_text(file) + " could not be read: " + quote_text(SDL_GetError());
}

bool SdlDevices::open_controller(int device_index, DeviceEvent& out) {
  // An added event carries a device index, which can change as devices come and go, while later
  // events carry the instance id. The map is therefore keyed by the id.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  if (id < 0 || controllers_.count(id)) return false;  // announced twice: opened once
  SDL_GameController* c = SDL_GameControllerOpen(device_index);
  if (!c) return false;
  controllers_[id] = c;
  out.kind = DeviceEvent::Kind::PadAdded;
  out.device = id;
  return true;
}

// True means `out` holds an event for the game. On false it may be partly filled, as for an
// unlisted key whose kind is already set, so look at the result first.
bool SdlDevices::translate(const SDL_Event& e, const Letterbox& box, DeviceEvent& out) {
  using K = DeviceEvent::Kind;
  out = DeviceEvent{};
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      return open_controller(e.cdevice.which, out);
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = controllers_.find(e.cdevice.which);
      // A device that was never opened here, or is already closed, gives no event.
      if (it == controllers_.end()) return false;
      SDL_GameControllerClose(it->second);
      controllers_.erase(it);
      out.kind = K::PadRemoved;
      out.device = e.cdevice.which;
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      out.kind = K::PadButton;
      out.device = e.cbutton.which;
      out.index = e.cbutton.button;
      // Stored as a number: 1 for pressed, 0 for released.
      out.value = e.type == SDL_CONTROLLERBUTTONDOWN;
      return true;
    case SDL_CONTROLLERAXISMOTION:
      out.kind = K::PadAxis;
      out.device = e.caxis.which;
      out.index = e.caxis.axis;
      // The raw SDL position, from -32768 to 32767, passed on with no dead zone applied.
      out.value = e.caxis.value;
      return true;
    case SDL_JOYDEVICEADDED: {
      // A joystick that the mappings make a controller is one, however it was announced.
      if (SDL_IsGameController(e.jdevice.which)) return open_controller(e.jdevice.which, out);
      SDL_Joystick* j = SDL_JoystickOpen(e.jdevice.which);
      if (!j) return false;
      SDL_JoystickID id = SDL_JoystickInstanceID(j);
      // SDL counts the opens of a joystick, so closing here only takes back the extra one and the
      // stored handle stays valid.
      if (joysticks_.count(id)) {
        SDL_JoystickClose(j);
        return false;
      }
      joysticks_[id] = j;
      out.kind = K::JoyAdded;
      out.device = id;
      return true;
    }
    case SDL_JOYDEVICEREMOVED: {
      auto it = joysticks_.find(e.jdevice.which);
      if (it == joysticks_.end()) return false;
      SDL_JoystickClose(it->second);
      joysticks_.erase(it);
      out.kind = K::JoyRemoved;
      out.device = e.jdevice.which;
      return true;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      // A gamepad opened as a controller also sends joystick events. It is not in joysticks_, so
      // they are dropped here; otherwise one press would arrive as both PadButton and JoyButton.
      if (!joysticks_.count(e.jbutton.which)) return false;
      out.kind = K::JoyButton;
      out.device = e.jbutton.which;
      out.index = e.jbutton.button;
      out.value = e.type == SDL_JOYBUTTONDOWN;
      return true;
    case SDL_JOYAXISMOTION:
      if (!joysticks_.count(e.jaxis.which)) return false;
      out.kind = K::JoyAxis;
      out.device = e.jaxis.which;
      out.index = e.jaxis.axis;
      out.value = e.jaxis.value;
      return true;
    case SDL_JOYHATMOTION:
      if (!joysticks_.count(e.jhat.which)) return false;
      out.kind = K::JoyHat;
      out.device = e.jhat.which;
      out.index = e.jhat.hat;
      // The hat's directions are bits: up is 1 and right is 2, so up and right together give 3.
      out.value = e.jhat.value;
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Held keys repeat on their own; only the real press and release are passed on.
      if (e.key.repeat) return false;
      out.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
      out.key = key_from_scancode(e.key.keysym.scancode);
      return out.key != Key::None;
    case SDL_MOUSEMOTION:
      out.kind = K::MouseMove;
      // Window positions go through the letterbox, so the game gets positions on its own screen
      // whatever the window's size.
      out.x = box.to_screen_x(e.motion.x);
      out.y = box.to_screen_y(e.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Only the left button counts, and it is reported as index 0 rather than by SDL's own
      // number.
      if (e.button.button != SDL_BUTTON_LEFT) return false;
      out.kind = K::MouseButton;
      out.index = 0;
      out.value = e.type == SDL_MOUSEBUTTONDOWN;
      out.x = box.to_screen_x(e.button.x);
      out.y = box.to_screen_y(e.button.y);
      return true;
    case SDL_WINDOWEVENT:
      // Losing the focus is the one window event passed on; moves, resizes and the rest are
      // ignored.
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
      out.kind = K::FocusLost;
      return true;
    default:
      return false;
  }
}

}  // namespace veldra
