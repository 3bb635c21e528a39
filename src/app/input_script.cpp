/*
 * Turns a text script into held controls, frame by frame. Loading reads a bounded amount of text,
 * and parsing sorts its changes by frame into a map, refusing the whole script at the first bad
 * word. Applying then moves forward through that map, folding changes into a table of held
 * controls and writing the table into the input. A script therefore carries playback state and
 * expects its frames in rising order.
 */
#include "app/input_script.hpp"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/quote_text.hpp"

namespace veldra {

namespace {
// Each name here needs its branch in set_control; without one, parse would accept the control and
// playing it would do nothing.
constexpr const char* kPadControls[] = {"up", "down", "left", "right", "a", "b", "x", "pause"};
}

bool InputScript::known_control(const std::string& control) {
  for (const char* c : kPadControls)
    if (control == c) return true;
  return control.rfind("key:", 0) == 0 && key_from_name(control.substr(4)) != Key::None;
}

void set_control(Input& input, const std::string& control, bool down) {
  PadState& pad = input.pad[0];
  pad.connected = true;
  if (control == "up") pad.up = down;
  else if (control == "down") pad.down = down;
  else if (control == "left") pad.left = down;
  else if (control == "right") pad.right = down;
  else if (control == "a") pad.button[1] = down;
  else if (control == "b") pad.button[2] = down;
  else if (control == "x") pad.button[3] = down;
  else if (control == "pause") pad.stick_click = down;
  else if (control.rfind("key:", 0) == 0) {
    Key k = key_from_name(control.substr(4));
    if (k != Key::None) input.keys.held[static_cast<size_t>(k)] = down;
  }
}

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    long long frame = 0;
    // stoll stops at the first character that is no digit, so used is compared with the word's
    // length: 12x gives 2 of 3 and is refused. The throw joins stoll's own failures in one
    // message.
    try {
      size_t used = 0;
      frame = std::stoll(word, &used);
      if (used != word.size() || frame < 0) throw 0;
    } catch (...) {
      error = "input script line " + std::to_string(number) + ": " + quote_text(word) + " is not a frame number";
      return std::nullopt;
    }
    bool any = false;
    while (words >> word) {
      auto eq = word.find('=');
      std::string control = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
      if (eq == std::string::npos || (value != "0" && value != "1") || !known_control(control)) {
        error = "input script line " + std::to_string(number) + ": " + quote_text(word) + " is not CONTROL=0 or CONTROL=1";
        return std::nullopt;
      }
      // A multimap keeps equal keys in insertion order, so with a=1 and then a=0 on one frame the
      // later one wins.
      script.changes_.emplace(frame, ScriptChange{control, value == "1"});
      any = true;
    }
    if (!any) {
      error = "input script line " + std::to_string(number) + ": a frame with no change";
      return std::nullopt;
    }
  }
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read input script " + quote_text(path);
    return std::nullopt;
  }
  // Read in pieces up to the cap, so a pipe still works and an endless file stops.
  std::string text;
  char piece[64 * 1024];
  // The last read usually falls short and fails, yet gcount still counts its bytes, so they are
  // kept before the loop ends.
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    text.append(piece, static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxInputScriptBytes) {
      error = "input script " + quote_text(path) + " is larger than " + std::to_string(kMaxInputScriptBytes / (1024 * 1024)) + " MB";
      return std::nullopt;
    }
  }
  if (in.bad()) {
    error = "cannot read input script " + quote_text(path);
    return std::nullopt;
  }
  return parse(text, error);
}

void InputScript::apply(long long frame, Input& input) {
  // Resumes after the last applied frame. With 5 a=1 and 9 a=0, frame 7 holds a and frame 9
  // releases it; going back to an earlier frame undoes nothing.
  for (auto it = changes_.upper_bound(applied_through_); it != changes_.end() && it->first <= frame; ++it)
    held_[it->second.control] = it->second.down;
  if (frame > applied_through_) applied_through_ = frame;
  input.pad[0].connected = true;
  for (const auto& [control, down] : held_) set_control(input, control, down);
}

}  // namespace veldra
