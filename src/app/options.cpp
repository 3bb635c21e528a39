/*
 * Reads the command line into one Options value in a single pass from left to right. Flags only
 * set a field, while other arguments also consume the word after them, which small helpers check
 * and split. The first fault ends the parse with a message and no options. Given twice, a plain
 * value keeps the last one, while sets, screenshots and saves pile up.
 */
#include "app/options.hpp"

#include <charconv>
#include <cmath>

namespace veldra {

const char* usage_text() {
  return "usage: veldra [--headless] [--scene NAME] [--scene-file PATH.tmj] [--frames N] [--seed S]\n"
         "              [--input FILE] [--record FILE] [--dump-state FILE] [--set GLOBAL=VALUE ...]\n"
         "              [--screenshot FRAME:FILE.png] [--data-dir DIR] [--load FILE] [--save-at FRAME:FILE]\n"
         "              [--bench | --bench-draw] [--stress N]\n";
}

namespace {
// from_chars takes no leading space or plus sign, and the end check refuses trailing text; empty
// and overflowing input fail too.
bool parse_int(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
bool parse_number(const std::string& s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    // stod reads inf and nan as numbers, so isfinite is what refuses them.
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}
bool frame_and_file(const std::string& s, std::pair<long long, std::string>& out) {
  // The split is at the first colon, so the file name may hold more of them: 120:a:b.png gives
  // frame 120 and a:b.png.
  auto colon = s.find(':');
  if (colon == std::string::npos || colon + 1 >= s.size()) return false;
  long long frame;
  if (!parse_int(s.substr(0, colon), frame) || frame < 0) return false;
  out = {frame, s.substr(colon + 1)};
  return true;
}
}  // namespace

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop's next turn starts after it. The next word is taken
    // whatever it looks like: --scene --bench asks for a scene called --bench.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--headless") o.headless = true;
    else if (a == "--bench") o.bench = true;
    else if (a == "--bench-draw") o.bench_draw = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--scene") { if (!value(o.scene)) return std::nullopt; }
    else if (a == "--scene-file") { if (!value(o.scene_file)) return std::nullopt; }
    else if (a == "--input") { if (!value(o.input_file)) return std::nullopt; }
    else if (a == "--record") { if (!value(o.record_file)) return std::nullopt; }
    else if (a == "--dump-state") { if (!value(o.dump_file)) return std::nullopt; }
    else if (a == "--data-dir") { if (!value(o.data_dir)) return std::nullopt; }
    else if (a == "--load") { if (!value(o.load_file)) return std::nullopt; }
    else if (a == "--frames" || a == "--seed" || a == "--stress") {
      if (!value(v)) return std::nullopt;
      if (!parse_int(v, n) || n < 0) {
        error = a + " needs a whole number of 0 or more, not \"" + v + "\"";
        return std::nullopt;
      }
      if (a == "--frames") o.frames = n;
      else if (a == "--seed") o.seed = static_cast<unsigned long long>(n);
      else o.stress = static_cast<int>(n);
    } else if (a == "--set") {
      if (!value(v)) return std::nullopt;
      // The name must not be empty but is not looked up here. The split is at the first equals
      // sign, so x=1=2 fails as a number.
      auto eq = v.find('=');
      double d;
      if (eq == std::string::npos || eq == 0 || !parse_number(v.substr(eq + 1), d)) {
        error = "--set needs GLOBAL=NUMBER, not \"" + v + "\"";
        return std::nullopt;
      }
      o.sets.emplace_back(v.substr(0, eq), d);
    } else if (a == "--screenshot" || a == "--save-at") {
      if (!value(v)) return std::nullopt;
      std::pair<long long, std::string> p;
      if (!frame_and_file(v, p)) {
        error = a + " needs FRAME:FILE, not \"" + v + "\"";
        return std::nullopt;
      }
      (a == "--screenshot" ? o.screenshots : o.save_at).push_back(p);
    } else {
      error = "unknown argument \"" + a + "\"";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace veldra
