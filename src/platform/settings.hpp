#pragma once
// The player's settings file (settings.json in the data folder): keyboard
// controls, window scale, fullscreen, volumes and the logic rate. The file is
// outside input: a bad value gets a message and its default, never a crash.
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_mapping.hpp"

namespace veldra {

struct Settings {
  KeyControls controls;
  int scale = 0;  // window size in multiples of 640 x 480; 0 = the largest that fits the screen
  bool fullscreen = false;
  int music_volume = 100;    // 0..100
  int effects_volume = 100;  // 0..100
  double logic_rate = 30;    // logic steps per second
  bool operator==(const Settings&) const = default;
};

inline constexpr int kMaxScale = 8;
inline constexpr double kMinLogicRate = 10, kMaxLogicRate = 240;

// Reads settings from JSON text; every problem is a message and the value
// concerned keeps its default.
Settings parse_settings(std::string_view json_text, std::vector<std::string>& problems);
std::string settings_to_json(const Settings& s);

// The settings file as the game keeps it: what was read, and whether it may
// be written back. A file with problems is never overwritten, so the
// player's own edits are not lost; a missing file is written once so the
// player can find it.
struct SettingsFile {
  std::string path;
  Settings settings;  // in use
  Settings saved;     // as the file holds it
  bool exists = false;
  bool writable = true;

  static SettingsFile load(const std::string& path, std::vector<std::string>& problems);
  // Writes the file when the settings differ from it (or it is missing);
  // false with `error` when writing failed.
  bool save_if_changed(std::string& error);
};

}  // namespace veldra
