/*
 * Turns a Tiled JSON map into a SceneDef, checking sizes, types and ranges as it goes.
 * parse_scene_text parses the text and runs one SceneReader over it: first the map's size, then
 * its properties, then its layers, where objects become PlacedInstance entries. A broken rule
 * throws Bad from any depth, which parse_scene_text turns into the error text and nullopt; milder
 * things go to warnings and reading goes on. With assets, follow targets are checked and an
 * object's size is turned into a scale of its type's sprite; without them, size sets no scale.
 */
#include "assets/scene_file.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/grid.hpp"
#include "engine/json_text.hpp"
#include "engine/quote_text.hpp"
#include "engine/world.hpp"

namespace veldra {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::uintmax_t kMaxSceneFileBytes = 64u * 1024 * 1024;
constexpr int kMaxLayerDepth = 16;  // group layers inside group layers

// Thrown with the finished message, file name included. It is no std::exception, so it needs its
// own catch in parse_scene_text.
struct Bad {
  std::string what;
};

// Whole numbers print without a decimal point, 64.0 as "64"; others get the shortest text that
// reads back as the same double, such as "0.1".
std::string number_text(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

// Tiled colours are "#AARRGGBB" or "#RRGGBB"; the game's colours are packed blue-green-red.
bool tiled_color(const std::string& s, int& bgr) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  unsigned long v = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    char c = s[i];
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    v = v * 16 + static_cast<unsigned long>(d);
  }
  // The alpha of the nine-character form sits above bit 23 and is masked away. "#FF102030" gives r
  // 16, g 32, b 48, packed as 16 + 32 * 256 + 48 * 65536 = 3153936.
  int r = static_cast<int>((v >> 16) & 255), g = static_cast<int>((v >> 8) & 255), b = static_cast<int>(v & 255);
  bgr = r | (g << 8) | (b << 16);
  return true;
}

// The properties of a map or object, old (object) and new (list) Tiled style.
std::vector<std::pair<std::string, json>> properties(const json& owner, const std::string& where) {
  std::vector<std::pair<std::string, json>> out;
  if (!owner.contains("properties")) return out;
  const json& p = owner["properties"];
  if (p.is_object()) {
    for (auto& [k, v] : p.items()) out.emplace_back(k, v);
  } else if (p.is_array()) {
    for (const json& e : p) {
      if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("value"))
        throw Bad{where + ": a property has no name or value"};
      out.emplace_back(e["name"].get<std::string>(), e["value"]);
    }
  } else {
    throw Bad{where + ": properties must be a list"};
  }
  return out;
}

double finite(const json& v, const std::string& what, double limit) {
  if (!v.is_number()) throw Bad{what + " must be a number"};
  double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > limit) throw Bad{what + " is out of range"};
  return d;
}

double prop_number(const json& v, const std::string& what, double limit = kMaxSceneCoordinate) {
  if (v.is_string()) {  // a number typed into a string property still counts
    const std::string& s = v.get_ref<const std::string&>();
    double d = 0;
    // The whole string must be used up, so "12px" is refused; the number then passes through
    // finite, so text gets the same range check as a plain number.
    auto res = std::from_chars(s.data(), s.data() + s.size(), d);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) throw Bad{what + " must be a number"};
    return finite(json(d), what, limit);
  }
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  return finite(v, what, limit);
}

bool prop_bool(const json& v, const std::string& what) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
  }
  if (v.is_number()) return prop_number(v, what) != 0;
  throw Bad{what + " must be true or false"};
}

int prop_color(const json& v, const std::string& what) {
  int bgr = 0;
  if (v.is_string() && tiled_color(v.get<std::string>(), bgr)) return bgr;
  // A number is taken as already packed, so 255 and "#ff0000" are the same red. Fractions aren't
  // accepted, and a negative number falls through to the throw.
  if (v.is_number_integer() || v.is_number_unsigned()) {
    double d = finite(v, what, 16777215);
    if (d >= 0) return static_cast<int>(d);
  }
  throw Bad{what + " must be a colour (\"#rrggbb\" or a blue-green-red number)"};
}

std::string prop_text(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
  if (v.is_number()) return number_text(v.get<double>());
  return v.dump();
}

int whole_positive(const json& map, const char* key, const std::string& file) {
  // Tested first because [] with a missing key is undefined on a const json.
  if (!map.contains(key)) throw Bad{file + ": the map has no " + key};
  const json& v = map[key];
  if (!v.is_number()) throw Bad{file + ": the map's " + key + " must be a number"};
  // Read as a double so that 20.0 passes, while 20.5 or a huge value is refused before the cast to
  // int.
  double d = v.get<double>();
  if (!std::isfinite(d) || d != std::floor(d) || d < 1 || d > kMaxSceneSide)
    throw Bad{file + ": the map's " + std::string(key) + " must be a whole number from 1 to " + number_text(kMaxSceneSide)};
  return static_cast<int>(d);
}

// Reads one map and is then done: object_index_ and grid_cells_ run on across layers and are not
// reset, so each map needs a new reader. assets and warnings are borrowed, may be null and must
// outlive the read.
class SceneReader {
 public:
  // `file` names the scene (its stem) and, quoted, begins every message.
  SceneReader(const std::string& file, const Assets* assets, std::vector<std::string>* warnings)
      : file_(quote_text(file)), name_(fs::path(file).stem().string()), assets_(assets), warnings_(warnings) {}

  SceneDef read(const json& map) {
    if (!map.is_object()) throw Bad{file_ + ": not a Tiled map (the top level must be an object)"};
    if (map.contains("infinite") && prop_bool(map["infinite"], file_ + ": the map's infinite")) throw Bad{file_ + ": infinite maps are not supported; give the map a fixed size"};
    SceneDef def;
    def.name = name_;
    // Multiplied as doubles, so two large factors can't overflow an int before the limit is
    // tested; 40 tiles of 32 px give 1280.
    double w = static_cast<double>(whole_positive(map, "width", file_)) * whole_positive(map, "tilewidth", file_);
    double h = static_cast<double>(whole_positive(map, "height", file_)) * whole_positive(map, "tileheight", file_);
    if (w > kMaxSceneSide || h > kMaxSceneSide)
      throw Bad{file_ + ": the scene is larger than " + number_text(kMaxSceneSide) + " px on a side"};
    def.width = w;
    def.height = h;
    // A colour that can't be read here leaves the default alone without an error. Properties are
    // read after it, so a background_color property replaces it.
    if (map.contains("backgroundcolor") && map["backgroundcolor"].is_string())
      tiled_color(map["backgroundcolor"].get<std::string>(), def.background_color);
    read_map_properties(map, def);
    // Layers come after the size is set, since read_object clips to def.width and def.height when
    // it counts grid cells.
    if (map.contains("layers")) read_layers(map["layers"], def, 0);
    return def;
  }

 private:
  void warn(const std::string& msg) {
    if (warnings_) warnings_->push_back(msg);
  }

  bool type_exists(int number) const {
    // assets_ must not be null here; the follow setting tests that first. Until the registry is
    // finalized, defined is asked in place of has.
    const Registry& r = assets_->types;
    return number >= 0 && (r.finalized() ? r.has(number) : r.defined(number));
  }

  int type_number(const std::string& name) const {
    return assets_ ? assets_->types.number_of(name) : kNoType;
  }

  // Map properties: view<n>_* (view_* is view 0), bg<n>_*, background_color; the rest for start code.
  void read_map_properties(const json& map, SceneDef& def) {
    // These flags are settled after the loop, so the order of properties doesn't matter:
    // view_visible = false hides view 0 whether view_x comes before or after it.
    bool views_given = false, views_set = false;
    std::array<bool, kViewCount> view_shown{};
    std::array<bool, kViewCount> view_visible_set{};
    for (auto& [name, value] : properties(map, file_)) {
      std::string what = file_ + ": map property " + quote_text(name);
      if (name == "name") {
        def.name = prop_text(value);
        if (def.name.empty()) throw Bad{what + " must not be empty"};
      } else if (name == "views_enabled") {
        def.views_enabled = prop_bool(value, what);
        views_set = true;
      } else if (name == "background_color") {
        def.background_color = prop_color(value, what);
      } else if (name == "draw_background_color") {
        def.draw_background_color = prop_bool(value, what);
      } else if (int n; view_property(name, n)) {
        views_given = true;
        // Cut at the first underscore only, so view3_port_x gives port_x.
        std::string key = name.substr(name.find('_') + 1);
        View& v = def.views[static_cast<size_t>(n)];
        view_shown[static_cast<size_t>(n)] = true;
        if (key == "follow") {
          // A type name, or the type's number.
          std::string type = prop_text(value);
          // Without assets a name can't be looked up and gives kNoType, while a number is kept
          // unchecked. With them, an unknown target is only warned about and reset to kNoType,
          // unlike a malformed view setting, which refuses the scene.
          v.follow = value.is_number() ? static_cast<int>(prop_number(value, what)) : type_number(type);
          if (assets_ && !type_exists(v.follow)) {
            warn(what + ": no object type is called " + quote_text(type));
            v.follow = kNoType;
          }
        } else if (key == "visible") {
          v.visible = prop_bool(value, what);
          view_visible_set[static_cast<size_t>(n)] = true;
        } else if (key == "x") v.x = prop_number(value, what);
        else if (key == "y") v.y = prop_number(value, what);
        else if (key == "w") v.w = positive(value, what);
        else if (key == "h") v.h = positive(value, what);
        else if (key == "port_x") v.port_x = prop_number(value, what);
        else if (key == "port_y") v.port_y = prop_number(value, what);
        else if (key == "port_w") v.port_w = positive(value, what);
        else if (key == "port_h") v.port_h = positive(value, what);
        else if (key == "hborder") v.hborder = prop_number(value, what);
        else if (key == "vborder") v.vborder = prop_number(value, what);
        else if (key == "hspeed") v.hspeed = prop_number(value, what);
        else if (key == "vspeed") v.vspeed = prop_number(value, what);
        else throw Bad{what + ": views have no setting " + quote_text(key)};
      } else if (int b; background_property(name, b)) {
        read_background(def.backgrounds[static_cast<size_t>(b)], name.substr(name.find('_') + 1), value, what);
      } else {
        def.properties[name] = prop_text(value);
      }
    }
    // Naming a view setting turns the views on and shows that view, unless the file says otherwise.
    if (views_given && !views_set) def.views_enabled = true;
    for (int n = 0; n < kViewCount; ++n)
      if (view_shown[static_cast<size_t>(n)] && !view_visible_set[static_cast<size_t>(n)]) def.views[static_cast<size_t>(n)].visible = true;
  }

  static double positive(const json& v, const std::string& what) {
    double d = prop_number(v, what, kMaxSceneSide);
    if (d <= 0) throw Bad{what + " must be above 0"};
    return d;
  }

  // "view_KEY" is view 0, "view3_KEY" view 3.
  static bool view_property(const std::string& name, int& n) {
    // Six characters, as in "view_x", is the shortest match, and the test keeps name[4] and
    // name[5] in range. Names that don't match, such as "viewport", leave n alone and end up in
    // the scene's own properties.
    if (name.rfind("view", 0) != 0 || name.size() < 6) return false;
    if (name[4] == '_') return n = 0, true;
    if (name[4] >= '0' && name[4] < '0' + kViewCount && name[5] == '_') return n = name[4] - '0', true;
    return false;
  }

  static bool background_property(const std::string& name, int& n) {
    if (name.size() < 5 || name.rfind("bg", 0) != 0 || name[2] < '0' || name[2] >= '0' + kBackgroundLayers || name[3] != '_')
      return false;
    n = name[2] - '0';
    return true;
  }

  static void read_background(BackgroundLayer& l, const std::string& key, const json& value, const std::string& what) {
    if (key == "image") {
      l.image = prop_text(value);
      // Naming an image shows the layer and an empty name hides it; a visible property read later
      // still has the last word.
      l.visible = !l.image.empty();
    } else if (key == "visible") l.visible = prop_bool(value, what);
    else if (key == "foreground") l.foreground = prop_bool(value, what);
    else if (key == "tile_h") l.tile_h = prop_bool(value, what);
    else if (key == "tile_v") l.tile_v = prop_bool(value, what);
    else if (key == "x") l.x = prop_number(value, what);
    else if (key == "y") l.y = prop_number(value, what);
    else if (key == "hspeed") l.hspeed = prop_number(value, what, 10000);
    else if (key == "vspeed") l.vspeed = prop_number(value, what, 10000);
    else if (key == "xscale") l.xscale = prop_number(value, what, 10000);
    else if (key == "yscale") l.yscale = prop_number(value, what, 10000);
    else if (key == "blend") l.blend = prop_color(value, what);
    else if (key == "alpha") l.alpha = std::clamp(prop_number(value, what, 1), 0.0, 1.0);
    else throw Bad{what + ": background layers have no setting " + quote_text(key)};
  }

  void read_layers(const json& layers, SceneDef& def, int depth) {
    if (!layers.is_array()) throw Bad{file_ + ": layers must be a list"};
    // The top list is depth 0, so layers inside 16 nested groups pass and those inside a 17th are
    // refused. The limit bounds the recursion, which a file could otherwise drive as deep as it
    // likes.
    if (depth > kMaxLayerDepth) throw Bad{file_ + ": group layers are nested too deeply"};
    for (const json& layer : layers) {
      if (!layer.is_object()) throw Bad{file_ + ": a layer must be an object"};
      if (layer.contains("type") && !layer["type"].is_string()) throw Bad{file_ + ": a layer's type must be text"};
      std::string type = layer.contains("type") ? layer["type"].get<std::string>() : "";
      if (type == "objectgroup") {
        if (!layer.contains("objects")) continue;
        const json& objects = layer["objects"];
        if (!objects.is_array()) throw Bad{file_ + ": a layer's objects must be a list"};
        for (const json& o : objects) read_object(o, def);
      } else if (type == "group" && layer.contains("layers")) {
        read_layers(layer["layers"], def, depth + 1);
      }
      // Tile and image layers carry nothing the game reads.
    }
  }

  void read_object(const json& o, SceneDef& def) {
    // Runs on through the object layers, so a number points to one object in the whole file; it
    // also stands in for a missing id.
    size_t index = object_index_++;
    std::string where = file_ + " object " + std::to_string(index);
    if (!o.is_object()) throw Bad{where + ": must be an object"};
    // Tiled numbers its objects; any other id is outside text.
    std::string id = !o.contains("id") ? std::to_string(index) : o["id"].is_number() ? prop_text(o["id"]) : quote_text(prop_text(o["id"]));
    where = file_ + " object " + std::to_string(index) + " (id " + id + ")";
    // Tested before the push, so exactly kMaxSceneObjects objects are accepted.
    if (def.instances.size() >= kMaxSceneObjects)
      throw Bad{file_ + ": more than " + std::to_string(kMaxSceneObjects) + " objects"};

    PlacedInstance p;
    std::string type;
    // Tiled writes one key or the other depending on its version. type wins when both are filled,
    // and an empty type falls through to class.
    for (const char* key : {"type", "class"})
      if (o.contains(key) && o[key].is_string() && !o[key].get<std::string>().empty()) {
        type = o[key].get<std::string>();
        break;
      }
    if (type.empty()) throw Bad{where + ": has no object type (set its class/type to a type name)"};
    p.type = type;
    p.source = file_ + " object " + id;

    auto coord = [&](const char* key, bool required) -> double {
      if (!o.contains(key)) {
        if (required) throw Bad{where + ": has no " + key};
        return 0;
      }
      return finite(o[key], where + ": " + key, kMaxSceneCoordinate);
    };
    double left = coord("x", true), top = coord("y", true);
    double w = coord("width", false), h = coord("height", false);
    if (w < 0 || h < 0) throw Bad{where + ": width and height must not be negative"};
    if (o.contains("gid")) top -= h;  // tile objects stand on their bottom-left corner
    if (o.contains("rotation") && o["rotation"].is_number() && o["rotation"].get<double>() != 0)
      warn(where + ": rotation is ignored (instances are placed upright)");

    // Zeros here mean no known sprite: size then sets no scale and the instance sits at the
    // rectangle's corner.
    double ox = 0, oy = 0, sw = 0, sh = 0;
    sprite_of(type, ox, oy, sw, sh);
    // The drawn rectangle sets the scale: 64 px wide over a 16 px sprite gives 4. Point objects
    // have no size and keep 1.
    p.xscale = (w > 0 && sw > 0) ? w / sw : 1;
    p.yscale = (h > 0 && sh > 0) ? h / sh : 1;

    // Properties must come between size and position: xscale and yscale replace the scale taken
    // from the rectangle, and the position below needs the final one. alpha is refused beyond 1 on
    // either side of zero, then negatives are raised to 0.
    for (auto& [name, value] : properties(o, where)) {
      std::string what = where + ": property " + quote_text(name);
      if (name == "blend") p.blend = prop_color(value, what);
      else if (name == "alpha") p.alpha = std::clamp(prop_number(value, what, 1), 0.0, 1.0);
      else if (name == "xscale") p.xscale = nonzero(prop_number(value, what, 10000), what);
      else if (name == "yscale") p.yscale = nonzero(prop_number(value, what, 10000), what);
      else if (name == "speed") p.speed = prop_number(value, what, kMaxPlacedSpeed);
      else if (name == "direction") p.direction = prop_number(value, what, kMaxSceneCoordinate);
      // other object properties are notes for the editor
    }
    // The rectangle is the drawn sprite's box; a negative scale mirrors the sprite inside it.
    p.x = left + (p.xscale >= 0 ? ox * p.xscale : (sw - ox) * -p.xscale);
    // With top 100, a sprite 24 high and yorigin 24, scale 1 gives y = 124. Scale -1 gives (24 -
    // 24) * 1 = 0, so y = 100, and the mirrored sprite still fills 100 to 124.
    p.y = top + (p.yscale >= 0 ? oy * p.yscale : (sh - oy) * -p.yscale);
    // Adds the cells this object can span, columns times rows, to a total for the whole scene. The
    // object limit alone wouldn't stop a modest number of objects from each covering the entire
    // scene. The sprite's scaled size counts where there is one, because an xscale property can
    // make it larger than the rectangle.
    grid_cells_ += grid_cells(sw > 0 ? sw * std::fabs(p.xscale) : w, def.width) *
                   grid_cells(sh > 0 ? sh * std::fabs(p.yscale) : h, def.height);
    if (grid_cells_ > kMaxSceneGridCells)
      throw Bad{where + ": the objects up to here cover the scene too many times over (more than " +
                number_text(kMaxSceneGridCells) + " cells of " + number_text(Grid::kCell) + " px); make big objects smaller"};
    def.instances.push_back(std::move(p));
  }

  // The grid cells a box of this length spans along one side of the scene:
  // it is clipped to the scene and its border cells, and may straddle one more.
  static double grid_cells(double length, double scene_length) {
    // A box 2.5 cells long gives 3 + 1 = 4. In a scene 10 cells long the length is cut to 12, so
    // even an enormous box gives 13.
    return std::ceil(std::min(length, scene_length + 2 * Grid::kCell) / Grid::kCell) + 1;
  }

  static double nonzero(double v, const std::string& what) {
    if (v == 0) throw Bad{what + " must not be 0"};
    return v;
  }

  void sprite_of(const std::string& type, double& ox, double& oy, double& w, double& h) const {
    // On each early return the four outputs keep the caller's values, so they must be set
    // beforehand.
    if (!assets_) return;
    const TypeDef* t = assets_->types.find(type);
    if (!t) return;
    const std::string& name = !t->sprite.empty() ? t->sprite : t->mask;
    if (name.empty()) return;
    SpriteId id = assets_->sprites.find(name);
    if (!assets_->sprites.valid(id)) return;
    const SpriteInfo& s = assets_->sprites[id];
    ox = s.xorigin, oy = s.yorigin, w = s.width, h = s.height;
  }

  std::string file_;  // as messages show it
  std::string name_;
  const Assets* assets_;
  std::vector<std::string>* warnings_;
  size_t object_index_ = 0;
  double grid_cells_ = 0;
};

std::optional<SceneDef> load(const std::string& path, const Assets* assets, std::string& error,
                             std::vector<std::string>* warnings) {
  std::error_code ec;
  const std::string name = fs::path(path).filename().string(), file = quote_text(name);
  auto size = fs::file_size(path, ec);
  // ec from file_size is tested before is_regular_file overwrites it; past this check, size is
  // valid.
  if (ec || !fs::is_regular_file(path, ec)) {
    error = file + ": cannot be read (" + quote_text(path) + ")";
    return std::nullopt;
  }
  if (size > kMaxSceneFileBytes) {
    error = file + ": too large for a scene file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    error = file + ": cannot be read (" + quote_text(path) + ")";
    return std::nullopt;
  }
  // Only the file name goes in, since messages and the scene's default name come from it; the full
  // path is added afterwards.
  auto def = parse_scene_text(text.str(), name, assets, error, warnings);
  if (def) def->file = path;
  return def;
}

}  // namespace

std::optional<SceneDef> parse_scene_text(std::string_view text, const std::string& file_name, const Assets* assets,
                                         std::string& error, std::vector<std::string>* warnings) {
  std::string why;
  std::optional<json> map = parse_json_text(text, why);
  if (!map) {
    error = quote_text(file_name) + ": is not valid JSON: " + why;
    return std::nullopt;
  }
  try {
    return SceneReader(file_name, assets, warnings).read(*map);
  } catch (const Bad& b) {
    // Already complete, whereas messages of other exceptions lack the file name and get it added
    // below.
    error = b.what;
  } catch (const std::exception& e) {  // a value of an unexpected JSON type deep inside
    error = quote_text(file_name) + ": " + e.what();
  }
  return std::nullopt;
}

std::optional<SceneDef> load_scene_file(const std::string& path, std::string& error) {
  // No assets and no warnings: types go unchecked, sizes set no scale and warnings are dropped.
  return load(path, nullptr, error, nullptr);
}

std::optional<SceneDef> load_scene_file(const std::string& path, const Assets& assets, std::string& error,
                                        std::vector<std::string>* warnings) {
  return load(path, &assets, error, warnings);
}

}  // namespace veldra
