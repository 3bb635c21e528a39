/*
 * Translates key names to Key values and back through one table, and compares two input snapshots
 * to find what changed between them. The held keys and the left mouse button must be filled in
 * before derive_edges runs, since the pressed and released fields come from them.
 */
#include "engine/input.hpp"

#include <cctype>
#include <string>

namespace veldra {

namespace {
// Indexed by the number of a Key, so the names must stand in the order of the enum.
constexpr std::string_view kKeyNames[kKeyCount] = {
    "none", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
    "v", "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "escape", "enter", "space", "tab",
    "backspace", "left", "right", "up", "down", "shift", "control", "alt", "f1", "f2", "f3", "f4", "f5", "f6", "f7",
    "f8", "f9", "f10", "f11", "f12"};
}  // namespace

Key key_from_name(std::string_view name) {
  std::string lower;
  for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower == "return") lower = "enter";
  if (lower == "esc") lower = "escape";
  if (lower == "ctrl") lower = "control";
  // Slot 0 is left out: a name that matches nothing gives Key::None anyway.
  for (int i = 1; i < kKeyCount; ++i)
    if (kKeyNames[i] == lower) return static_cast<Key>(i);
  return Key::None;
}

std::string_view key_name(Key key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount ? kKeyNames[i] : "none";
}

void Input::derive_edges(const Input& previous) {
  keys.any_held = keys.any_pressed = false;
  for (int i = 1; i < kKeyCount; ++i) {
    bool now = keys.held[static_cast<size_t>(i)], before = previous.keys.held[static_cast<size_t>(i)];
    keys.pressed[static_cast<size_t>(i)] = now && !before;
    keys.released[static_cast<size_t>(i)] = !now && before;
    keys.any_held |= now;
    keys.any_pressed |= now && !before;
  }
  mouse.left_pressed = mouse.left && !previous.mouse.left;
}

}  // namespace veldra
