#pragma once
// Devices into the input snapshot, without SDL: the platform turns its
// events into DeviceEvents, the mapper keeps what is held and fills Input.
//
// Which device fills which slot:
// - the keyboard is always a connected controller in gamepad slot 0;
// - the first connected game controller drives slot 0 too, merged with the
//   keyboard; further controllers fill slots 1 to 3 (the lowest free slot;
//   a slot stays with its controller until it is unplugged);
// - the first connected raw joystick that is not a game controller fills the
//   joystick; when it is unplugged the next one in connection order takes over.
#include <array>
#include <vector>

#include "engine/input.hpp"
#include "engine/view.hpp"
#include "engine/events.hpp"

namespace veldra {

// Game-controller buttons in the order the platform numbers them.
enum class PadControl {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

// Hat bits as the platform reports them.
inline constexpr int kHatUp = 1, kHatRight = 2, kHatDown = 4, kHatLeft = 8;
// Stick travel (of 32767) below which a stick counts as centred.
inline constexpr int kStickDeadZone = 8000;

struct DeviceEvent {
  enum class Kind {
    PadAdded, PadRemoved, PadButton, PadAxis,
    JoyAdded, JoyRemoved, JoyButton, JoyAxis, JoyHat,
    KeyDown, KeyUp, MouseMove, MouseButton, FocusLost
  };
  Kind kind = Kind::FocusLost;
  int device = 0;  // the device's instance number
  int index = 0;   // button, axis or hat number, counted from 0 (PadControl / PadAxis for pads)
  int value = 0;   // 1 pressed / 0 released; axis -32768..32767; hat bits
  Key key = Key::None;
  double x = 0, y = 0;  // mouse, in 640 x 480 screen pixels
};

// The keyboard's controller keys (remappable in the settings file).
struct KeyControls {
  Key up = Key::Up, down = Key::Down, left = Key::Left, right = Key::Right;
  Key a = Key::Z, b = Key::X, x = Key::C, pause = Key::Enter;
  bool operator==(const KeyControls&) const = default;
};

// The eight-way direction code (97..105) of a stick; a radial dead zone, then
// 45-degree sectors centred on the eight directions. y grows downward.
int joystick_direction(int axis_x, int axis_y);
// The hat as a point-of-view angle: degrees clockwise from up, -1 centred.
double hat_angle(int hat_bits);
// A point on the 640 x 480 screen in scene coordinates: through the first
// visible view whose port holds it (else the first visible view, extended);
// with views off the screen shows the scene's top-left.
void screen_to_scene(double sx, double sy, const std::array<View, kViewCount>& views, bool views_enabled,
                     double& scene_x, double& scene_y);

class InputMapper {
 public:
  explicit InputMapper(KeyControls controls = {}) : controls_(controls) {}
  void set_controls(const KeyControls& controls) { controls_ = controls; }
  const KeyControls& controls() const { return controls_; }

  void handle(const DeviceEvent& e);
  // Writes the held state of every device into `input`. A key or button
  // pressed since the last fill counts as held even if its release came
  // before this fill, so a tap quicker than one display poll is not lost;
  // the release shows at the next fill.
  void fill(Input& input, const std::array<View, kViewCount>& views, bool views_enabled);

  int pad_slot(int device) const;  // -1 when the device has no slot
  int joystick_device() const { return joys_.empty() ? -1 : joys_.front().device; }
  bool key_held(Key k) const { return keys_[static_cast<size_t>(k)]; }
  // Held, or pressed since the last fill.
  bool key_down(Key k) const { return keys_[static_cast<size_t>(k)] || key_taps_[static_cast<size_t>(k)]; }

 private:
  struct Pad {
    int device = -1;
    std::array<bool, static_cast<size_t>(PadControl::Count)> held{}, tapped{};
    std::array<int, static_cast<size_t>(PadAxis::Count)> axis{};
  };
  struct Joy {
    int device = -1;
    std::array<bool, kJoyButtons + 1> button{}, tapped{};
    int axis_x = 0, axis_y = 0, hat = 0;
  };
  Pad* pad_of(int device);
  Joy* joy_of(int device);
  void fill_pad(const Pad& pad, PadState& out) const;
  void fill_keyboard_pad(PadState& out) const;

  KeyControls controls_;
  std::array<Pad, kPadSlots> pads_{};
  std::vector<Joy> joys_;  // in connection order
  std::array<bool, kKeyCount> keys_{}, key_taps_{};  // taps: pressed since the last fill
  double mouse_x_ = 0, mouse_y_ = 0;
  bool mouse_left_ = false, mouse_tap_ = false;
};

}  // namespace veldra
