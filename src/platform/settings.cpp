/*
 * Turns settings into JSON and back, and decides when the file on disk may be written.
 * SettingsFile::load reads the text and hands it to parse_settings, which starts from the defaults
 * and replaces just the values that pass their checks. Messages gathered on the way make the file
 * read-only for this run. save_if_changed later compares the settings in use with the saved copy
 * and writes through settings_to_json.
 */
#include "platform/settings.hpp"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/quote_text.hpp"
#include "platform/save_files.hpp"

namespace veldra {

namespace {

using nlohmann::json;

// Pairs a JSON name with a member of KeyControls. Reading and writing both walk this table, so a
// control added here is handled in both directions.
struct ControlField {
  const char* name;
  Key KeyControls::*member;
};
constexpr ControlField kControlFields[] = {
    {"up", &KeyControls::up}, {"down", &KeyControls::down}, {"left", &KeyControls::left},
    {"right", &KeyControls::right}, {"a", &KeyControls::a}, {"b", &KeyControls::b},
    {"x", &KeyControls::x}, {"pause", &KeyControls::pause},
};

struct IntField {
  const char* name;
  int Settings::*member;
  // Both bounds are inclusive, and the range message quotes them.
  int lo, hi;
};
constexpr IntField kIntFields[] = {
    {"scale", &Settings::scale, 0, kMaxScale},
    {"music_volume", &Settings::music_volume, 0, 100},
    {"effects_volume", &Settings::effects_volume, 0, 100},
};

void read_controls(const json& j, Settings& s, std::vector<std::string>& problems) {
  if (!j.is_object()) {
    problems.push_back("settings: \"controls\" should be an object of key names; using the default keys");
    return;
  }
  for (const auto& [name, value] : j.items()) {
    const ControlField* field = nullptr;
    for (const auto& f : kControlFields)
      if (name == f.name) field = &f;
    if (!field) {
      problems.push_back("settings: there is no control called " + quote_text(name));
      continue;
    }
    // A value that is not a string becomes Key::None, the same as a name that yields no key, so
    // one test refuses both and the control keeps its key.
    Key k = value.is_string() ? key_from_name(value.get<std::string>()) : Key::None;
    if (k == Key::None) {
      problems.push_back("settings: control \"" + name + "\" needs a key name such as \"z\", \"enter\" or \"left\"");
      continue;
    }
    s.controls.*(field->member) = k;
  }
}

}  // namespace

Settings parse_settings(std::string_view text, std::vector<std::string>& problems) {
  Settings s;
  // The final false turns exceptions off: malformed text comes back as a discarded value, which
  // the next test catches.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    problems.push_back("settings: the file is not a JSON object; using the defaults");
    return s;
  }
  for (const auto& [name, value] : j.items()) {
    if (name == "controls") {
      read_controls(value, s, problems);
      continue;
    }
    if (name == "fullscreen") {
      if (value.is_boolean())
        s.fullscreen = value.get<bool>();
      else
        problems.push_back("settings: \"fullscreen\" should be true or false");
      continue;
    }
    if (name == "logic_rate") {
      // NAN stands for "not a number in the file" and fails isfinite, so a wrong type and a rate
      // out of range share one message.
      double r = value.is_number() ? value.get<double>() : NAN;
      if (std::isfinite(r) && r >= kMinLogicRate && r <= kMaxLogicRate)
        s.logic_rate = r;
      else
        problems.push_back("settings: \"logic_rate\" should be a number of steps per second from 10 to 240");
      continue;
    }
    const IntField* field = nullptr;
    for (const auto& f : kIntFields)
      if (name == f.name) field = &f;
    if (!field) {
      problems.push_back("settings: unknown setting " + quote_text(name));
      continue;
    }
    double v = value.is_number() ? value.get<double>() : NAN;
    // Whole numbers written as decimals pass: 3.0 is taken as 3, while 3.5 is refused. The range
    // test comes before the cast, so the double always fits an int.
    if (std::isfinite(v) && v == std::floor(v) && v >= field->lo && v <= field->hi)
      s.*(field->member) = static_cast<int>(v);
    else
      problems.push_back("settings: \"" + name + "\" should be a whole number from " + std::to_string(field->lo) +
                         " to " + std::to_string(field->hi));
  }
  return s;
}

std::string settings_to_json(const Settings& s) {
  json controls = json::object();
  for (const auto& f : kControlFields) controls[f.name] = std::string(key_name(s.controls.*(f.member)));
  json j = json::object();
  j["controls"] = controls;
  for (const auto& f : kIntFields) j[f.name] = s.*(f.member);
  j["fullscreen"] = s.fullscreen;
  j["logic_rate"] = s.logic_rate;
  return j.dump(2) + "\n";
}

SettingsFile SettingsFile::load(const std::string& path, std::vector<std::string>& problems) {
  SettingsFile f;
  f.path = path;
  std::error_code ec;
  if (path.empty()) {
    f.writable = false;  // no data folder: keep the defaults for this run
    return f;
  }
  // exists follows links and is false for a dangling one. The symlink test sends such a path on to
  // the read instead of treating it as missing. For a missing file, exists stays false and
  // writable true, which makes save_if_changed create it.
  if (!std::filesystem::exists(path, ec) && !std::filesystem::is_symlink(path, ec)) return f;
  f.exists = true;
  constexpr std::size_t kMaxBytes = 64 * 1024;  // a settings file is tiny; refuse to read a huge one
  std::string text, why;
  if (!read_file_capped(path, kMaxBytes, text, why)) {  // never blocks on a pipe
    problems.push_back("settings: " + why + "; using the defaults");
    f.writable = false;
    return f;
  }
  // The caller's list may already hold messages, so only growth during this parse counts against
  // the file.
  size_t before = problems.size();
  f.settings = f.saved = parse_settings(text, problems);
  if (problems.size() != before) {
    problems.push_back("settings: " + quote_text(path) + " is left as it is; fix it or delete it to get a fresh one");
    f.writable = false;
  }
  return f;
}

bool SettingsFile::save_if_changed(std::string& error) {
  // True also means there was nothing to write or writing is barred, so it does not prove that a
  // file exists.
  if (!writable || (exists && settings == saved)) return true;
  std::error_code ec;
  const std::filesystem::path target(path);
  // An error here is not reported by itself; the write below then fails and gives the reason.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  // A temporary name of its own beside the file, so two copies of the game
  // on one data folder never write over each other's half-written file.
  std::string why;
  if (!write_file_atomically(path, settings_to_json(settings), why)) {
    error = "cannot write the settings: " + why;
    return false;
  }
  // Updated only after a successful write, so a failed save is tried again at the next call.
  saved = settings;
  exists = true;
  return true;
}

}  // namespace veldra
