// Devices into the input snapshot: keyboard as controller, game controllers
// by slot, raw joysticks, hot-plugging and the mouse through a view.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input_mapping.hpp"

namespace veldra {
namespace {

using K = DeviceEvent::Kind;

// What the numbers mean depends on the kind: device is the id the events share, index picks the
// button, axis or hat, and value is its state or position.
DeviceEvent ev(K kind, int device = 0, int index = 0, int value = 0) {
  DeviceEvent e;
  e.kind = kind;
  e.device = device;
  e.index = index;
  e.value = value;
  return e;
}
// Goes through ev for the kind and then sets the key, which has a field of its own beside index.
DeviceEvent key(Key k, bool down = true) {
  DeviceEvent e = ev(down ? K::KeyDown : K::KeyUp);
  e.key = k;
  return e;
}
// The bool travels in value, so down becomes 1 and up becomes 0, as in the joystick and mouse
// button events.
DeviceEvent pad_button(int device, PadControl b, bool down = true) {
  return ev(K::PadButton, device, static_cast<int>(b), down);
}
DeviceEvent pad_axis(int device, PadAxis a, int v) { return ev(K::PadAxis, device, static_cast<int>(a), v); }
DeviceEvent mouse(double x, double y) {
  DeviceEvent e = ev(K::MouseMove);
  e.x = x;
  e.y = y;
  return e;
}

// One row of the table: the events are handled in order, then expect judges the snapshot they
// leave. The name is printed when it fails.
struct Case {
  std::string name;
  std::vector<DeviceEvent> events;
  std::function<bool(const Input&)> expect;
};

// Handles all events on a new mapper and fills once, so they count as a single poll and no state
// leaks from one case to the next. Views stay off unless the caller turns them on.
Input run(const std::vector<DeviceEvent>& events, const std::array<View, kViewCount>& views = {},
          bool views_enabled = false) {
  InputMapper m;
  for (const auto& e : events) m.handle(e);
  Input in;
  m.fill(in, views, views_enabled);
  return in;
}

// Device ids such as 7, 9 and 11 are deliberately not slot numbers: the order of the PadAdded
// events and the free slots decide where a controller lands. With 7 and 9 plugged in and 7
// removed, 11 takes slot 0 while 9 keeps slot 1.
TEST(PlatformInputMapping, DevicesFillTheSnapshot) {
  const std::vector<Case> cases = {
      {"keyboard alone is a connected pad in slot 0", {}, [](const Input& i) {
         return i.pad[0].connected && !i.pad[1].connected && !i.joy.exists;
       }},
      {"default keys: arrows, Z X C, Enter",
       {key(Key::Left), key(Key::Up), key(Key::Z), key(Key::X), key(Key::C), key(Key::Enter)},
       [](const Input& i) {
         // Z, X and C land on buttons 1, 2 and 3 and Enter on the stick click; right and down are
         // checked too, so a mixed-up arrow shows.
         const PadState& p = i.pad[0];
         return p.left && p.up && !p.right && !p.down && p.button[1] && p.button[2] && p.button[3] && p.stick_click;
       }},
      {"held keys reach the keyboard state", {key(Key::Escape), key(Key::A)},
       [](const Input& i) { return i.keys.is_held(Key::Escape) && i.keys.is_held(Key::A) && !i.keys.is_held(Key::B); }},
      {"losing the focus lets go of every key", {key(Key::Right), ev(K::FocusLost)},
       [](const Input& i) { return !i.pad[0].right && !i.keys.is_held(Key::Right); }},
      {"first controller merges into slot 0 with the keyboard",
       {ev(K::PadAdded, 7), pad_button(7, PadControl::A), key(Key::X)},
       [](const Input& i) { return i.pad[0].button[1] && i.pad[0].button[2] && !i.pad[1].connected; }},
      {"second controller fills slot 1",
       {ev(K::PadAdded, 7), ev(K::PadAdded, 9), pad_button(9, PadControl::X), pad_button(9, PadControl::DpadDown)},
       [](const Input& i) {
         // Slot 0 must stay idle as well, or the second controller's input would reach both
         // players' pads.
         return i.pad[1].connected && i.pad[1].button[3] && i.pad[1].down && !i.pad[0].button[3] && !i.pad[0].down;
       }},
      {"face buttons 1 to 3, stick click and Start pause",
       {ev(K::PadAdded, 3), pad_button(3, PadControl::B), pad_button(3, PadControl::Start)},
       [](const Input& i) { return i.pad[0].button[2] && i.pad[0].stick_click && !i.pad[0].button[1]; }},
      {"the left stick steers like the cross",
       {ev(K::PadAdded, 3), pad_axis(3, PadAxis::LeftX, -30000), pad_axis(3, PadAxis::LeftY, -30000)},
       [](const Input& i) { return i.pad[0].left && i.pad[0].up && !i.pad[0].right && !i.pad[0].down; }},
      {"a stick inside the dead zone steers nothing",
       {ev(K::PadAdded, 3), pad_axis(3, PadAxis::LeftX, 5000)},
       [](const Input& i) { return !i.pad[0].left && !i.pad[0].right; }},
      {"unplugging a controller frees its slot and its buttons",
       {ev(K::PadAdded, 7), ev(K::PadAdded, 9), pad_button(9, PadControl::A), ev(K::PadRemoved, 9)},
       [](const Input& i) { return !i.pad[1].connected && !i.pad[1].button[1]; }},
      {"a controller plugged in again takes the lowest free slot",
       {ev(K::PadAdded, 7), ev(K::PadAdded, 9), ev(K::PadRemoved, 7), ev(K::PadAdded, 11),
        pad_button(11, PadControl::Y)},
       [](const Input& i) { return i.pad[0].button[4] && i.pad[1].connected; }},
      {"buttons of an unknown controller are ignored", {pad_button(42, PadControl::A)},
       [](const Input& i) { return !i.pad[0].button[1]; }},
      {"a raw joystick fills the joystick, buttons from 1",
       {ev(K::JoyAdded, 5), ev(K::JoyButton, 5, 0, 1), ev(K::JoyButton, 5, 7, 1)},
       [](const Input& i) { return i.joy.exists && i.joy.button[1] && i.joy.button[8] && !i.joy.button[2]; }},
      {"only the first joystick counts",
       {ev(K::JoyAdded, 5), ev(K::JoyAdded, 6), ev(K::JoyButton, 6, 0, 1)},
       [](const Input& i) { return i.joy.exists && !i.joy.button[1]; }},
      {"unplugging the first joystick hands over to the next",
       {ev(K::JoyAdded, 5), ev(K::JoyAdded, 6), ev(K::JoyButton, 6, 1, 1), ev(K::JoyRemoved, 5)},
       [](const Input& i) { return i.joy.exists && i.joy.button[2]; }},
      {"the last joystick unplugged leaves none", {ev(K::JoyAdded, 5), ev(K::JoyRemoved, 5)},
       [](const Input& i) { return !i.joy.exists && i.joy.direction == kJoyCentre; }},
      {"joystick direction from the first two axes",
       {ev(K::JoyAdded, 5), ev(K::JoyAxis, 5, 0, 32767), ev(K::JoyAxis, 5, 1, 32767)},
       [](const Input& i) { return i.joy.direction == kJoyDownRight; }},
      {"a further axis does not steer", {ev(K::JoyAdded, 5), ev(K::JoyAxis, 5, 2, 32767)},
       [](const Input& i) { return i.joy.direction == kJoyCentre; }},
      {"the hat gives the pov and steers a centred stick",
       {ev(K::JoyAdded, 5), ev(K::JoyHat, 5, 0, kHatUp | kHatLeft)},
       [](const Input& i) { return i.joy.pov == 315 && i.joy.direction == kJoyUpLeft; }},
      {"the stick wins over the hat",
       {ev(K::JoyAdded, 5), ev(K::JoyHat, 5, 0, kHatUp), ev(K::JoyAxis, 5, 0, -32768)},
       [](const Input& i) { return i.joy.direction == kJoyLeft && i.joy.pov == 0; }},
      {"mouse with views off is the scene point", {mouse(100, 50), ev(K::MouseButton, 0, 0, 1)},
       [](const Input& i) { return i.mouse.x == 100 && i.mouse.y == 50 && i.mouse.left; }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.expect(run(c.events))) << c.name;
}

// A control's events split into phases, so the same row can be played with the press and the
// release in one poll or in two. The setup plugs in the device the control belongs to, if it needs
// one.
struct TapCase {
  const char* what;
  std::vector<DeviceEvent> setup, press, release;
  std::function<bool(const Input&)> held;
};

// A press and its release seen in the same poll count as held at that fill,
// so a tap quicker than a display frame reaches the next step; the release
// shows at the next fill. A control released in a later poll is let go there.
TEST(PlatformInputMapping, ATapWithinOnePollCountsAsHeldUntilTheNextFill) {
  const TapCase cases[] = {
      {"jump key", {}, {key(Key::Z)}, {key(Key::Z, false)},
       [](const Input& i) { return i.pad[0].button[1] && i.keys.is_held(Key::Z); }},
      {"any key", {}, {key(Key::Escape)}, {key(Key::Escape, false)},
       [](const Input& i) { return i.keys.is_held(Key::Escape); }},
      {"controller button", {ev(K::PadAdded, 3)}, {pad_button(3, PadControl::X)}, {pad_button(3, PadControl::X, false)},
       [](const Input& i) { return i.pad[0].button[3]; }},
      {"controller cross", {ev(K::PadAdded, 3)}, {pad_button(3, PadControl::DpadLeft)},
       {pad_button(3, PadControl::DpadLeft, false)}, [](const Input& i) { return i.pad[0].left; }},
      {"joystick button", {ev(K::JoyAdded, 5)}, {ev(K::JoyButton, 5, 1, 1)}, {ev(K::JoyButton, 5, 1, 0)},
       [](const Input& i) { return i.joy.button[2]; }},
      {"mouse button", {}, {ev(K::MouseButton, 0, 0, 1)}, {ev(K::MouseButton, 0, 0, 0)},
       [](const Input& i) { return i.mouse.left; }},
  };
  for (const TapCase& c : cases) {
    for (bool same_poll : {true, false}) {
      // A new mapper for each round, because a press kept from the round before would hide a lost
      // tap.
      InputMapper m;
      Input in;
      for (const auto& e : c.setup) m.handle(e);
      for (const auto& e : c.press) m.handle(e);
      // This extra fill puts the press in a poll of its own, so the release below belongs to a
      // later one.
      if (!same_poll) {
        m.fill(in, {}, false);
        EXPECT_TRUE(c.held(in)) << c.what << ": held at the poll after its press";
      }
      for (const auto& e : c.release) m.handle(e);
      m.fill(in, {}, false);
      // With same_poll true the press has not been shown by a fill yet, so it must still appear
      // here. With false it was shown above, and the release must take effect at once.
      EXPECT_EQ(c.held(in), same_poll) << c.what << (same_poll ? ": a tap within one poll is lost" : ": not let go");
      // The second fill gets no new events, so a tap that was held over has to end here by itself.
      m.fill(in, {}, false);
      EXPECT_FALSE(c.held(in)) << c.what << ": still held a poll after its release";
    }
  }
}

// Changing a and left replaces their default keys rather than adding to them. The keyboard state
// is separate: Z no longer presses a pad button but still reads as held.
TEST(PlatformInputMapping, RemappedKeysDriveThePad) {
  KeyControls keys;
  keys.a = Key::Space;
  keys.left = Key::A;
  InputMapper m(keys);
  m.handle(key(Key::Space));
  m.handle(key(Key::A));
  // Space already holds button 1, so what this line proves is that an unmapped key still reaches
  // the keyboard state.
  m.handle(key(Key::Z));  // no longer a button
  Input in;
  m.fill(in, {}, false);
  EXPECT_TRUE(in.pad[0].button[1]);
  EXPECT_TRUE(in.pad[0].left);
  EXPECT_TRUE(in.keys.is_held(Key::Z));
}

// A screen point is taken relative to the view's port, scaled by view size over port size, and
// moved by the view's position. View 1 has 1280 / 320 = 4 scene units to a port pixel.
TEST(PlatformInputMapping, MouseGoesThroughTheViewItPointsAt) {
  std::array<View, kViewCount> views{};
  views[0].visible = true;
  views[0].x = 1000;
  views[0].y = 200;
  views[1].visible = true;  // a half-size map in the corner, showing the scene at a quarter
  views[1].x = 0;
  views[1].y = 0;
  views[1].w = 1280;
  views[1].h = 960;
  views[1].port_x = 320;
  views[1].port_y = 0;
  views[1].port_w = 320;
  views[1].port_h = 240;
  struct Row {
    double sx, sy, want_x, want_y;
  };
  // View 0 shows the scene unscaled, so 10 + 1000 gives 1010 and 300 + 200 gives 500.
  const Row rows[] = {
      {10, 300, 1010, 500},  // only view 0 holds it
      {400, 100, 1400, 300},  // both hold it: the first view wins
  };
  for (const Row& r : rows) {
    Input in = run({mouse(r.sx, r.sy)}, views, true);
    EXPECT_DOUBLE_EQ(in.mouse.x, r.want_x) << r.sx << "," << r.sy;
    EXPECT_DOUBLE_EQ(in.mouse.y, r.want_y) << r.sx << "," << r.sy;
  }
  // With view 0 hidden the same point falls to view 1: (400 - 320) * 4 = 320 across and 100 * 4 =
  // 400 down.
  views[0].visible = false;
  Input in = run({mouse(400, 100)}, views, true);
  EXPECT_DOUBLE_EQ(in.mouse.x, 320);
  EXPECT_DOUBLE_EQ(in.mouse.y, 400);
}

// Negative y is up. The dead zone still holds (5000, -5000), about 7071 from the centre, but not
// 9000 along one axis.
TEST(PlatformInputMapping, StickToEightWayCodes) {
  struct Row {
    int x, y, code;
  };
  // The eight sectors are 45 degrees wide, centred on their directions: (30000, 10000) lies about
  // 18.4 degrees below right and stays right, while (30000, 15000) lies about 26.6 degrees below
  // and becomes down-right.
  const Row rows[] = {
      {0, 0, kJoyCentre},          {7000, 0, kJoyCentre},        {5000, -5000, kJoyCentre},
      {32767, 0, kJoyRight},       {-32768, 0, kJoyLeft},        {0, -32768, kJoyUp},
      {0, 32767, kJoyDown},        {30000, -30000, kJoyUpRight}, {-30000, -30000, kJoyUpLeft},
      {30000, 30000, kJoyDownRight}, {-30000, 30000, kJoyDownLeft},
      {30000, 10000, kJoyRight},   // within 22.5 degrees of right
      {30000, 15000, kJoyDownRight},
      {9000, 0, kJoyRight},        // just past the dead zone
  };
  for (const Row& r : rows) EXPECT_EQ(joystick_direction(r.x, r.y), r.code) << r.x << "," << r.y;
}

// Angles run clockwise from up in degrees, and -1 stands for no direction, which is why up can be
// 0.
TEST(PlatformInputMapping, HatBitsToPovAngles) {
  struct Row {
    int bits;
    double angle;
  };
  const Row rows[] = {
      {0, -1},
      {kHatUp, 0},
      {kHatUp | kHatRight, 45},
      {kHatRight, 90},
      {kHatDown | kHatRight, 135},
      {kHatDown, 180},
      {kHatDown | kHatLeft, 225},
      {kHatLeft, 270},
      {kHatUp | kHatLeft, 315},
      {kHatUp | kHatDown, -1},  // opposite bits cancel
  };
  // Exact comparison is fine here, as the expected angles are whole numbers that a double holds
  // exactly.
  for (const Row& r : rows) EXPECT_EQ(hat_angle(r.bits), r.angle) << r.bits;
}

}  // namespace
}  // namespace veldra
