#pragma once
// Scripted input: one line per change, "FRAME CONTROL=0|1 ...". Controls are
// the player's controller (up down left right a b x pause) and keyboard keys
// (key:NAME). A change holds from that frame on; the first frame is frame 1.
// '#' starts a comment.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.hpp"

namespace veldra {

struct ScriptChange {
  std::string control;  // "a", "left", "key:escape" ...
  bool down = false;
};

// Far beyond a recorded hour of play; a bigger file (or an endless one such
// as a device) is refused instead of read into memory.
inline constexpr std::size_t kMaxInputScriptBytes = 16u * 1024 * 1024;

class InputScript {
 public:
  static std::optional<InputScript> parse(const std::string& text, std::string& error);
  static std::optional<InputScript> load(const std::string& path, std::string& error);
  // Applies every change up to and including `frame` to the held controls
  // and writes the snapshot's held state.
  void apply(long long frame, Input& input);
  static bool known_control(const std::string& control);

 private:
  std::multimap<long long, ScriptChange> changes_;
  std::map<std::string, bool> held_;
  long long applied_through_ = -1;
};

// Sets a named control in a snapshot (shared by scripts and the recorder).
void set_control(Input& input, const std::string& control, bool down);

}  // namespace veldra
