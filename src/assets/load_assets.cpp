/*
 * Fills the game's tables from the assets folder and turns what goes wrong into messages in
 * problems instead of stopping. load_assets runs its steps in a fixed order: sprites, then scenes,
 * which need sprite sizes, then the scene order, which needs the scenes, then timeline times and
 * paths. The text parsers take the content and a source name for their messages, so they work
 * without a file. A bad scene file, timeline line or path is skipped alone and the rest still
 * load.
 */
#include "assets/load_assets.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "assets/scene_file.hpp"
#include "assets/sprite_kit.hpp"
#include "engine/quote_text.hpp"

namespace veldra {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::uintmax_t kMaxTextFileBytes = 16u * 1024 * 1024;
constexpr size_t kMaxPathPoints = 100000;

bool read_text(const fs::path& path, std::string& out) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  // The size is checked before reading, so an oversized file is not pulled into memory; out
  // changes only on success.
  if (ec || size > kMaxTextFileBytes) return false;
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  if (!in && size > 0) return false;
  out = s.str();
  return true;
}

std::vector<fs::path> files_with(const fs::path& dir, const std::string& ext) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file(ec) && e.path().extension() == ext) out.push_back(e.path());
  // A directory is listed in no set order; sorting makes the load order, the path numbers and the
  // winner among duplicate scenes the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

std::string trim(std::string s) {
  // Everything from the first # on is a comment, so "intro # start" gives "intro" and a name can't
  // contain #.
  if (auto hash = s.find('#'); hash != std::string::npos) s.erase(hash);
  auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

double finite_number(const json& v, const std::string& what) {
  if (!v.is_number()) throw std::runtime_error(what + " must be a number");
  double d = v.get<double>();
  // Both signs are allowed up to 1e7; the throw is caught in load_paths, where it drops just that
  // path.
  if (!std::isfinite(d) || std::fabs(d) > 1e7) throw std::runtime_error(what + " is out of range");
  return d;
}

}  // namespace

std::vector<std::string> read_scene_order(const std::string& text) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::string name = trim(line);
    // insert tells whether the name is new: a repeated name keeps its first place and later ones
    // are dropped without a message.
    if (!name.empty() && seen.insert(name).second) names.push_back(name);
  }
  return names;
}

void load_timeline_times(TimelineTable& timelines, const std::string& text, const std::string& source,
                         std::vector<std::string>& problems) {
  std::istringstream in(text);
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    std::string body = trim(line);
    if (body.empty()) continue;
    std::istringstream words(body);
    std::string name, word;
    words >> name;
    // Times are gathered for the whole line first, so one bad word leaves the timeline untouched
    // rather than half changed.
    std::vector<double> times;
    bool ok = true;
    while (words >> word) {
      double t = 0;
      auto res = std::from_chars(word.data(), word.data() + word.size(), t);
      // from_chars stops at the first character it can't use, so the pointer check is what refuses
      // "12x"; it also accepts "inf" and "nan", hence the isfinite test.
      if (res.ec != std::errc() || res.ptr != word.data() + word.size() || !std::isfinite(t) || t < 0 || t > 1e7) {
        problems.push_back(source + " line " + std::to_string(line_no) + ": " + quote_text(word, '\'') + " is not a time in steps");
        ok = false;
        break;
      }
      times.push_back(t);
    }
    if (!ok) continue;
    int index = timelines.index_of(name);
    if (index < 0) {
      problems.push_back(source + " line " + std::to_string(line_no) + ": no timeline is called " + quote_text(name));
      continue;
    }
    // The index was checked above, so there is a timeline to look at; the count is for the message
    // below, when set_times refuses the list.
    size_t have = timelines.get(index)->moments.size();
    if (!timelines.set_times(name, times))
      problems.push_back(source + " line " + std::to_string(line_no) + ": timeline " + name + " has " +
                         std::to_string(have) + " moments but " + std::to_string(times.size()) +
                         " times are given; its own times are kept");
  }
}

void load_paths(PathTable& paths, const std::string& json_text, const std::string& source, std::vector<std::string>& problems) {
  json doc = json::parse(json_text, nullptr, false);
  if (doc.is_discarded()) {
    problems.push_back(source + ": is not valid JSON");
    return;
  }
  // Three shapes are accepted: an object with a "paths" list, a bare list, or a single path
  // object, which is wrapped in a list of one.
  json list = doc.is_object() && doc.contains("paths") ? doc["paths"] : doc.is_array() ? doc : json::array({doc});
  if (!list.is_array()) {
    problems.push_back(source + ": \"paths\" must be a list");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const json& p = list[i];
    std::string where = source + " path " + std::to_string(i);
    // Each path has its own try, and add comes last, so a path that fails is reported and nothing
    // half read enters the table.
    try {
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || p["name"].get<std::string>().empty())
        throw std::runtime_error("needs a name");
      PathDef def;
      def.name = p["name"].get<std::string>();
      where += " (" + quote_text(def.name) + ")";
      if (p.contains("closed")) {
        if (!p["closed"].is_boolean()) throw std::runtime_error("closed must be true or false");
        def.closed = p["closed"].get<bool>();
      }
      if (!p.contains("points") || !p["points"].is_array() || p["points"].empty())
        throw std::runtime_error("needs a list of points [x, y, speed]");
      if (p["points"].size() > kMaxPathPoints) throw std::runtime_error("has too many points");
      for (const json& pt : p["points"]) {
        if (!pt.is_array() || pt.size() < 2 || pt.size() > 3) throw std::runtime_error("each point is [x, y] or [x, y, speed]");
        PathPoint point;
        point.x = finite_number(pt[0], "x");
        point.y = finite_number(pt[1], "y");
        if (pt.size() == 3) point.speed = finite_number(pt[2], "speed");
        def.points.push_back(point);
      }
      int expected = static_cast<int>(paths.all().size());
      if (p.contains("index")) {
        // Game code starts paths by number: the file says which number it means.
        double want = finite_number(p["index"], "index");
        int found = paths.index_of(def.name);
        // A name already in the table counts with its present number, a new one with the next at
        // the end. When a path is skipped, those after it move down: if the second of three fails
        // in an empty table, the third would get 1, and its index of 2 makes it fail here instead
        // of passing as the wrong path.
        int gets = found >= 0 ? found : expected;
        if (want != gets)
          throw std::runtime_error("is meant to be path " + (want == std::floor(want) ? std::to_string(static_cast<long long>(want)) : json(want).dump()) +
                                   " but would be path " + std::to_string(gets) +
                                   "; list the paths in number order");
      }
      paths.add(std::move(def));
    } catch (const std::exception& e) {
      problems.push_back(where + ": " + e.what());
    }
  }
}

void load_assets(Assets& assets, const std::string& assets_dir, std::vector<std::string>& problems) {
  load_assets(assets, assets_dir, problems, nullptr);
}

void load_assets(Assets& assets, const std::string& assets_dir, std::vector<std::string>& problems, SpriteKit* kit_out) {
  fs::path root(assets_dir);
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    problems.push_back("the assets folder " + assets_dir + " is missing");
    return;
  }

  // Sprites first: scene objects take their scale from their sprites.
  SpriteKit local;
  // Without kit_out the kit lives only for this call, which is long enough to fill the sprite
  // table.
  SpriteKit& kit = kit_out ? *kit_out : local;
  kit.load((root / "art").string(), problems);
  kit.fill_table(assets.sprites);

  std::vector<fs::path> scene_files = files_with(root / "scenes", ".tmj");
  if (!scene_files.empty() && !assets.types.finalized())
    problems.push_back("scenes: the object types are not installed yet, so scene objects keep scale 1");
  for (const fs::path& file : scene_files) {
    std::string error;
    std::vector<std::string> warnings;
    auto def = load_scene_file(file.string(), assets, error, &warnings);
    for (auto& w : warnings) problems.push_back("scenes/" + w);
    if (!def) {
      problems.push_back("scenes/" + error);
      continue;
    }
    // Looked up before add, while the earlier scene's file can still be named.
    if (const SceneDef* same = assets.scenes.find(def->name))
      problems.push_back(quote_text("scenes/" + file.filename().string()) + ": scene " + quote_text(def->name) +
                         " is also in " + quote_text(same->file) + "; this one is used");
    assets.scenes.add(std::move(*def));
  }

  std::string text;
  fs::path order = root / "scenes" / "order.txt";
  if (read_text(order, text)) {
    // Scenes without a file yet are left out of the order, so "next" never lands on nothing.
    std::vector<std::string> names;
    for (std::string& name : read_scene_order(text))
      if (assets.scenes.find(name)) names.push_back(std::move(name));
    // Scenes with a file but no place in the order go at the end, so none is lost.
    std::set<std::string> listed(names.begin(), names.end());
    // order() still holds the order of reading here, so this loop must run before set_order.
    for (const auto& name : assets.scenes.order())
      if (!listed.count(name)) problems.push_back("scenes/order.txt: scene " + quote_text(name) + " is not listed; it goes after the others");
    assets.scenes.set_order(std::move(names));
  } else {
    problems.push_back("scenes/order.txt: missing or unreadable; scenes keep the order they were read in");
  }

  for (const fs::path& file : files_with(root / "timelines", ".txt")) {
    std::string source = quote_text("timelines/" + file.filename().string());
    // text is reused between files and a failed read leaves the last content in it, so skipping
    // here keeps that from being loaded under this file's name.
    if (!read_text(file, text)) {
      problems.push_back(source + ": cannot be read");
      continue;
    }
    load_timeline_times(assets.timelines, text, source, problems);
  }

  for (const fs::path& file : files_with(root / "paths", ".json")) {
    std::string source = quote_text("paths/" + file.filename().string());
    if (!read_text(file, text)) {
      problems.push_back(source + ": cannot be read");
      continue;
    }
    load_paths(assets.paths, text, source, problems);
  }
}

}  // namespace veldra
