#pragma once
// One input snapshot per frame. The platform fills it from real devices;
// tests and headless runs fill it from an input script.
#include <array>
#include <string_view>

namespace veldra {

inline constexpr int kPadSlots = 4;
inline constexpr int kPadButtons = 16;
inline constexpr int kJoyButtons = 32;

// Face buttons are numbered from 1 as players know them: 1 jumps, 2 throws, 3 slashes.
struct PadState {
  bool connected = false;
  std::array<bool, kPadButtons + 1> button{};  // index 1..16
  bool up = false, down = false, left = false, right = false;
  bool stick_click = false;  // the right-stick click: pause
};

// Eight-way joystick direction, as the keys of a numeric keypad.
enum JoyDirection : int {
  kJoyDownLeft = 97, kJoyDown = 98, kJoyDownRight = 99,
  kJoyLeft = 100, kJoyCentre = 101, kJoyRight = 102,
  kJoyUpLeft = 103, kJoyUp = 104, kJoyUpRight = 105,
};

struct JoyState {
  bool exists = false;
  std::array<bool, kJoyButtons + 1> button{};  // index 1..32
  int direction = kJoyCentre;
  double pov = -1;  // hat angle in degrees clockwise from up, -1 centred
};

enum class Key : int {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Escape, Enter, Space, Tab, Backspace, Left, Right, Up, Down, Shift, Control, Alt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

Key key_from_name(std::string_view name);  // "escape", "enter", "a", "f11"... Key::None when unknown
std::string_view key_name(Key key);

struct KeyboardState {
  std::array<bool, kKeyCount> held{}, pressed{}, released{};
  bool any_held = false, any_pressed = false;
  bool is_held(Key k) const { return held[static_cast<size_t>(k)]; }
  bool was_pressed(Key k) const { return pressed[static_cast<size_t>(k)]; }
};

struct MouseState {
  double x = 0, y = 0;  // scene coordinates
  bool left = false, left_pressed = false;
};

struct Input {
  std::array<PadState, kPadSlots> pad{};
  JoyState joy;
  KeyboardState keys;
  MouseState mouse;

  // Fills the edge fields (pressed, released, any) from the previous snapshot.
  void derive_edges(const Input& previous);
};

}  // namespace veldra
