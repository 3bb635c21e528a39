/*
 * Folds device events into stored state, then turns that state into one input snapshot per fill. A
 * press sets two flags in handle: a held flag that the release clears, and a tap flag that stays
 * set until the next fill, so a press and release between two fills still shows once. fill reports
 * either flag as held and then clears the taps; a second fill with no events in between therefore
 * shows just what is still held. Controllers live in fixed slots, joysticks in a list whose front
 * one is reported.
 */
#include "platform/input_mapping.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veldra {

int joystick_direction(int axis_x, int axis_y) {
  const double x = axis_x, y = axis_y;
  // Squared lengths are compared as doubles: two axes at -32768 sum to 2^31, which a 32-bit int
  // cannot hold.
  if (x * x + y * y < double(kStickDeadZone) * kStickDeadZone) return kJoyCentre;
  // Angle counter-clockwise from the right with y up, then the nearest of eight.
  double deg = std::atan2(-y, x) * 180 / std::numbers::pi;
  if (deg < 0) deg += 360;
  static constexpr int kBySector[8] = {kJoyRight, kJoyUpRight, kJoyUp, kJoyUpLeft,
                                       kJoyLeft,  kJoyDownLeft, kJoyDown, kJoyDownRight};
  // Adding 22.5 centres each sector on its direction. 350 degrees gives floor(372.5 / 45) = 8,
  // which % 8 wraps to 0, the same sector as 10 degrees.
  return kBySector[static_cast<int>(std::floor((deg + 22.5) / 45)) % 8];
}

double hat_angle(int bits) {
  const bool up = bits & kHatUp, right = bits & kHatRight, down = bits & kHatDown, left = bits & kHatLeft;
  const int dx = (right ? 1 : 0) - (left ? 1 : 0), dy = (down ? 1 : 0) - (up ? 1 : 0);
  if (dx == 0 && dy == 0) return -1;
  double deg = std::atan2(dx, -dy) * 180 / std::numbers::pi;  // clockwise from up
  if (deg < 0) deg += 360;
  // Up with right gives atan2(1, 1), 45 degrees; left alone gives -90, shifted to 270. Rounding
  // clears floating-point remainders.
  return std::round(deg);
}

namespace {
// A hat read as a stick at full travel, for joysticks whose cross is a hat.
int hat_direction(int bits) {
  const int dx = (bits & kHatRight ? 1 : 0) - (bits & kHatLeft ? 1 : 0);
  const int dy = (bits & kHatDown ? 1 : 0) - (bits & kHatUp ? 1 : 0);
  return joystick_direction(dx * 32767, dy * 32767);
}
// The right and bottom edges are excluded, so a point on the border of two touching ports falls in
// one of them.
bool in_port(const View& v, double sx, double sy) {
  return sx >= v.port_x && sx < v.port_x + v.port_w && sy >= v.port_y && sy < v.port_y + v.port_h;
}
}  // namespace

void screen_to_scene(double sx, double sy, const std::array<View, kViewCount>& views, bool views_enabled,
                     double& scene_x, double& scene_y) {
  scene_x = sx;
  scene_y = sy;
  if (!views_enabled) return;
  const View* chosen = nullptr;
  for (const View& v : views)
    if (v.visible && v.port_w > 0 && v.port_h > 0) {
      // The first usable view is kept as the fallback, and the search goes on for one that holds
      // the point. Requiring a positive port size also keeps the divisions below from dividing by
      // zero.
      if (!chosen) chosen = &v;
      if (in_port(v, sx, sy)) {
        chosen = &v;
        break;
      }
    }
  if (!chosen) return;
  // A view at x 100, 320 wide, in a 640-wide port at 0 maps screen x 300 to 100 + 300 * 320 / 640
  // = 250.
  scene_x = chosen->x + (sx - chosen->port_x) * chosen->w / chosen->port_w;
  scene_y = chosen->y + (sy - chosen->port_y) * chosen->h / chosen->port_h;
}

// Free slots carry device -1, so callers must pass a real device number; -1 would find a free
// slot.
InputMapper::Pad* InputMapper::pad_of(int device) {
  for (Pad& p : pads_)
    if (p.device == device) return &p;
  return nullptr;
}

// The pointer reaches into a vector, so it is good only until a joystick is added or removed.
InputMapper::Joy* InputMapper::joy_of(int device) {
  for (Joy& j : joys_)
    if (j.device == device) return &j;
  return nullptr;
}

int InputMapper::pad_slot(int device) const {
  for (int s = 0; s < kPadSlots; ++s)
    if (pads_[static_cast<size_t>(s)].device == device) return s;
  return -1;
}

void InputMapper::handle(const DeviceEvent& e) {
  using K = DeviceEvent::Kind;
  switch (e.kind) {
    case K::PadAdded:
      // A repeated add is ignored; otherwise one controller would take two slots.
      if (pad_of(e.device)) break;
      for (Pad& p : pads_)
        if (p.device < 0) {  // the lowest free slot; a fifth controller waits for one
          p = Pad{};
          p.device = e.device;
          break;
        }
      break;
    case K::PadRemoved:
      // Clearing the whole slot also releases its buttons and axes, and the other controllers keep
      // their slots.
      if (Pad* p = pad_of(e.device)) *p = Pad{};
      break;
    case K::PadButton:
      if (Pad* p = pad_of(e.device); p && e.index >= 0 && e.index < static_cast<int>(PadControl::Count)) {
        p->held[static_cast<size_t>(e.index)] = e.value != 0;
        // The tap is only added to here, so a release in the same interval does not erase it.
        p->tapped[static_cast<size_t>(e.index)] |= e.value != 0;
      }
      break;
    case K::PadAxis:
      if (Pad* p = pad_of(e.device); p && e.index >= 0 && e.index < static_cast<int>(PadAxis::Count))
        p->axis[static_cast<size_t>(e.index)] = e.value;
      break;
    case K::JoyAdded:
      if (!joy_of(e.device)) joys_.push_back(Joy{e.device, {}, {}, 0, 0, 0});
      break;
    case K::JoyRemoved:
      std::erase_if(joys_, [&](const Joy& j) { return j.device == e.device; });
      break;
    case K::JoyButton:
      if (Joy* j = joy_of(e.device); j && e.index >= 0 && e.index < kJoyButtons) {
        // Events count buttons from 0 and the array from 1, so button 0 is stored in element 1.
        j->button[static_cast<size_t>(e.index + 1)] = e.value != 0;
        j->tapped[static_cast<size_t>(e.index + 1)] |= e.value != 0;
      }
      break;
    case K::JoyAxis:
      if (Joy* j = joy_of(e.device)) {
        if (e.index == 0) j->axis_x = e.value;
        if (e.index == 1) j->axis_y = e.value;
      }
      break;
    case K::JoyHat:
      if (Joy* j = joy_of(e.device); j && e.index == 0) j->hat = e.value;
      break;
    case K::KeyDown:
    case K::KeyUp:
      if (e.key != Key::None) {
        keys_[static_cast<size_t>(e.key)] = e.kind == K::KeyDown;
        key_taps_[static_cast<size_t>(e.key)] |= e.kind == K::KeyDown;
      }
      break;
    case K::MouseMove:
      mouse_x_ = e.x;
      mouse_y_ = e.y;
      break;
    case K::MouseButton:
      if (e.index == 0) {
        mouse_left_ = e.value != 0;
        mouse_tap_ |= e.value != 0;
      }
      break;
    case K::FocusLost:  // keys released elsewhere never come back: let go of everything held
      keys_.fill(false);
      key_taps_.fill(false);
      mouse_left_ = mouse_tap_ = false;
      break;
  }
}

// Adds to `out` without clearing anything, so slot 0 can hold the keyboard and a controller at
// once.
void InputMapper::fill_pad(const Pad& pad, PadState& out) const {
  auto held = [&](PadControl c) { return pad.held[static_cast<size_t>(c)] || pad.tapped[static_cast<size_t>(c)]; };
  out.connected = true;
  // Face buttons numbered as players know them: 1 jumps, 2 throws, 3 slashes.
  static constexpr PadControl kButtonOrder[] = {PadControl::A,          PadControl::B,          PadControl::X,
                                                PadControl::Y,          PadControl::LeftShoulder,
                                                PadControl::RightShoulder, PadControl::Back, PadControl::Start,
                                                PadControl::LeftStick,  PadControl::RightStick, PadControl::Guide};
  for (size_t n = 0; n < std::size(kButtonOrder); ++n) out.button[n + 1] = out.button[n + 1] || held(kButtonOrder[n]);
  // The left stick steers like the cross.
  const int stick = joystick_direction(pad.axis[static_cast<size_t>(PadAxis::LeftX)],
                                       pad.axis[static_cast<size_t>(PadAxis::LeftY)]);
  // Relies on the order of the direction codes: the three up codes highest, the three down codes
  // lowest, centre between them.
  const bool s_up = stick >= kJoyUpLeft, s_down = stick <= kJoyDownRight;
  const bool s_left = stick == kJoyLeft || stick == kJoyUpLeft || stick == kJoyDownLeft;
  const bool s_right = stick == kJoyRight || stick == kJoyUpRight || stick == kJoyDownRight;
  out.up = out.up || held(PadControl::DpadUp) || s_up;
  out.down = out.down || held(PadControl::DpadDown) || s_down;
  out.left = out.left || held(PadControl::DpadLeft) || s_left;
  out.right = out.right || held(PadControl::DpadRight) || s_right;
  // Pause: the right-stick click, and Start as players expect.
  out.stick_click = out.stick_click || held(PadControl::RightStick) || held(PadControl::Start);
}

// A control mapped to Key::None stays up, because handle ignores events for that key.
void InputMapper::fill_keyboard_pad(PadState& out) const {
  const KeyControls& c = controls_;
  out.connected = true;
  out.up = out.up || key_down(c.up);
  out.down = out.down || key_down(c.down);
  out.left = out.left || key_down(c.left);
  out.right = out.right || key_down(c.right);
  out.button[1] = out.button[1] || key_down(c.a);
  out.button[2] = out.button[2] || key_down(c.b);
  out.button[3] = out.button[3] || key_down(c.x);
  out.stick_click = out.stick_click || key_down(c.pause);
}

void InputMapper::fill(Input& input, const std::array<View, kViewCount>& views, bool views_enabled) {
  // Slots must start empty, since the two pad fillers can set a flag but not clear one.
  for (PadState& p : input.pad) p = PadState{};
  fill_keyboard_pad(input.pad[0]);
  for (int s = 0; s < kPadSlots; ++s)
    if (pads_[static_cast<size_t>(s)].device >= 0) fill_pad(pads_[static_cast<size_t>(s)], input.pad[static_cast<size_t>(s)]);

  input.joy = JoyState{};
  if (!joys_.empty()) {
    const Joy& j = joys_.front();
    input.joy.exists = true;
    for (size_t b = 0; b < j.button.size(); ++b) input.joy.button[b] = j.button[b] || j.tapped[b];
    input.joy.direction = joystick_direction(j.axis_x, j.axis_y);
    // The hat steers only while the stick is centred; `pov` below reports the hat either way.
    if (input.joy.direction == kJoyCentre) input.joy.direction = hat_direction(j.hat);
    input.joy.pov = hat_angle(j.hat);
  }

  for (size_t k = 0; k < keys_.size(); ++k) input.keys.held[k] = keys_[k] || key_taps_[k];
  input.keys.held[static_cast<size_t>(Key::None)] = false;
  screen_to_scene(mouse_x_, mouse_y_, views, views_enabled, input.mouse.x, input.mouse.y);
  input.mouse.left = mouse_left_ || mouse_tap_;

  // The taps are reported; from now on only what is held counts.
  for (Pad& p : pads_) p.tapped.fill(false);
  // Joysticks that were not reported lose their taps too, so one that later moves to the front
  // brings no old press.
  for (Joy& j : joys_) j.tapped.fill(false);
  key_taps_.fill(false);
  mouse_tap_ = false;
}

}  // namespace veldra
