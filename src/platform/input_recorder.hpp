#pragma once
// Records the player's input as an input script (--record FILE), so a played
// session can be run again with --input FILE, headless or in the window.
// It writes one line per frame in which something changed: the player's
// controller (gamepad slot 0: up down left right a b x pause) and the
// keyboard's keys. The joystick and the other slots are not recorded.
#include <fstream>
#include <string>

#include "engine/input.hpp"

namespace veldra {

class InputRecorder {
 public:
  // false with `error` when the file cannot be written.
  bool open(const std::string& path, std::string& error);
  // The snapshot of `frame` (the first frame is 1), before the frame runs.
  void record(long long frame, const Input& input);
  // The script text for the changes from `before` to `now` ("" when none).
  static std::string changes(long long frame, const Input& before, const Input& now);
  // false once a write failed (a full disk): the record is not whole.
  bool whole() const { return static_cast<bool>(out_); }

 private:
  std::ofstream out_;
  Input last_;
};

}  // namespace veldra
