/*
 * Writes play as text differences: record compares each snapshot with the previous one and writes
 * a line just when something differs. open resets the comparison to a default Input, so controls
 * already held at the first frame are written as presses.
 */
#include "platform/input_recorder.hpp"

#include "engine/quote_text.hpp"
#include "platform/save_files.hpp"

namespace veldra {

namespace {

struct PadControlName {
  const char* name;
  bool (*held)(const PadState&);
};
// The order of the rows is the order in which controls appear on a line.
constexpr PadControlName kControls[] = {
    {"up", [](const PadState& p) { return p.up; }},
    {"down", [](const PadState& p) { return p.down; }},
    {"left", [](const PadState& p) { return p.left; }},
    {"right", [](const PadState& p) { return p.right; }},
    {"a", [](const PadState& p) { return bool(p.button[1]); }},
    {"b", [](const PadState& p) { return bool(p.button[2]); }},
    {"x", [](const PadState& p) { return bool(p.button[3]); }},
    {"pause", [](const PadState& p) { return p.stick_click; }},
};

}  // namespace

bool InputRecorder::open(const std::string& path, std::string& error) {
  std::string why;
  // Checked before the open, because trunc empties an existing file at once.
  if (!writable_target(path, why)) {
    error = "cannot write the input record: " + why;
    return false;
  }
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "cannot write the input record " + quote_text(path);
    return false;
  }
  out_ << "# input recorded from play: FRAME CONTROL=0|1 ...\n";
  last_ = Input{};
  return true;
}

std::string InputRecorder::changes(long long frame, const Input& before, const Input& now) {
  std::string line;
  auto add = [&](std::string_view control, bool down) {
    line += ' ';
    line += control;
    line += down ? "=1" : "=0";
  };
  for (const auto& c : kControls)
    if (c.held(before.pad[0]) != c.held(now.pad[0])) add(c.name, c.held(now.pad[0]));
  for (int k = 1; k < kKeyCount; ++k) {
    const bool was = before.keys.held[static_cast<size_t>(k)], is = now.keys.held[static_cast<size_t>(k)];
    if (was != is) add("key:" + std::string(key_name(static_cast<Key>(k))), is);
  }
  // Each entry brings its own leading space, so up pressed in frame 7 gives `7 up=1`.
  return line.empty() ? line : std::to_string(frame) + line + "\n";
}

void InputRecorder::record(long long frame, const Input& input) {
  // Stream errors stick, so after a failed write later frames are skipped and the script ends
  // there instead of resuming after a gap.
  if (!out_) return;
  const std::string line = changes(frame, last_, input);
  if (!line.empty()) {
    out_ << line;
    out_.flush();  // a session that ends badly keeps what was played
  }
  last_ = input;
}

}  // namespace veldra
