// Whole-world saves: capture, writing, checked reading and the swap.
#include "engine/world_snapshot.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <memory>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/json_text.hpp"

namespace veldra {

using nlohmann::json;

namespace {

// Null until set_music_restarter() is called, so apply() tests it before use and a program that
// sets none loads without it.
MusicRestarter g_music_restarter = nullptr;

// Positions, sizes and speeds beyond this are no game's and would overflow the broad phase.
constexpr double kMaxMagnitude = 1e9;
// Shared by scale() on the writing side and read_instance() and read_background() on the reading
// side. Both sides take it from here, so changing it keeps them in step, though a lower value
// refuses older saves that hold larger scales.
constexpr double kMaxScale = 1e4;
// Counted in bytes, not characters, and applied to every text that goes through text_value(). The
// writer does not shorten names, so a longer one shows up when save_world_text() reads its own
// output back.
constexpr std::size_t kMaxNameLength = 256;
constexpr std::size_t kMaxVarsPerInstance = 256;
constexpr std::size_t kMaxVarNames = 4096;  // distinct names in one file: bounds what a load can add
// The deepest chain is the save object, its "instances" list, one instance, its "vars" list and
// one [name, value] pair: 5 levels.
constexpr int kMaxJsonDepth = 8;            // the format nests 5 deep

// Indexed by the numeric value of HAlign, and kVAlign by that of VAlign. to_text() casts the enum
// to an index and read() casts the index back, so the entries must stay in the order of the
// enumerators.
const char* kHAlign[] = {"left", "centre", "right"};
const char* kVAlign[] = {"top", "middle", "bottom"};

// 64 bits need at most 16 hex digits, which fit the buffer. to_chars() writes no terminating zero,
// so the string is built from the two pointers. There is no prefix or padding: 255 gives "ff".
std::string hex(uint64_t v) {
  char buf[17];
  auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
  return std::string(buf, r.ptr);
}

// The writer keeps every number inside what the reader takes, so the game
// never writes a save it cannot load: NaN becomes 0, the rest is clamped.
// Only values no game reaches in play (an object falling for hours) change.
double clean(double v, double bound = std::numeric_limits<double>::max()) {
  // This has to come before the clamp: comparisons with NaN are false, so std::clamp would hand
  // the NaN back. Infinity needs no such case, as it is clamped to the bound.
  if (std::isnan(v)) return 0;
  return std::clamp(v, -bound, bound);
}
// The counterpart of bounded() with its default limit. 3e9 is written as 1e9, which bounded()
// still takes because its limit is inclusive.
double place(double v) { return clean(v, kMaxMagnitude); }
double scale(double v) { return clean(v, kMaxScale); }

// Saves hold names instead of table numbers, so they do not depend on the order in which assets
// were registered. An id the table does not hold becomes an empty name, which sprite_by_name()
// turns back into kNoSprite.
std::string sprite_name(const Assets& a, SpriteId s) { return a.sprites.valid(s) ? a.sprites[s].name : ""; }
// The sign is tested first, so a negative number such as a view's "follow nothing" is not looked
// up. The empty result is accepted on reading for a view but not for an instance, which must have
// a type.
std::string type_name(const Assets& a, int t) { return t >= 0 && a.types.has(t) ? a.types[t].name : ""; }
std::string timeline_name(const Assets& a, int t) {
  const TimelineDef* d = a.timelines.get(t);
  return d ? d->name : "";
}
std::string path_name(const Assets& a, int p) {
  const PathDef* d = a.paths.get(p);
  return d ? d->name : "";
}

// Each key written here is required by read_instance(), so a field added or renamed must change in
// both. Speed and direction are stored beside hspeed and vspeed although they overlap, because
// read_motion() compares the two forms. The masks and clamps match the reader's limits: blend fits
// 24 bits and the path position stays within 0 to 1.
json write_instance(const Assets& a, const Instance& i) {
  // Made an array explicitly: a plain json value is null, and an instance without named values
  // would then be written as null, which the reader refuses as not a list.
  json vars = json::array();
  for (const auto& [k, v] : i.vars) vars.push_back(json::array({var_name(k), clean(v)}));
  return {
      {"id", i.id},
      {"type", type_name(a, i.type)},
      {"x", place(i.x)}, {"y", place(i.y)},
      {"xprevious", place(i.xprevious)}, {"yprevious", place(i.yprevious)},
      {"xstart", place(i.xstart)}, {"ystart", place(i.ystart)},
      {"hspeed", place(i.hspeed())}, {"vspeed", place(i.vspeed())}, {"speed", place(i.speed())},
      {"direction", Motion::normalise_degrees(i.direction())},
      {"gravity", place(i.gravity)}, {"gravity_direction", clean(i.gravity_direction)}, {"friction", place(i.friction)},
      {"alarms", i.alarm},
      {"sprite", sprite_name(a, i.sprite)}, {"mask", sprite_name(a, i.mask)},
      {"image_index", place(i.image_index)}, {"image_speed", place(i.image_speed)},
      {"image_xscale", scale(i.image_xscale)}, {"image_yscale", scale(i.image_yscale)},
      {"image_angle", clean(i.image_angle)},
      {"image_blend", i.image_blend & 0xFFFFFF}, {"image_alpha", clean(i.image_alpha)},
      {"depth", clean(i.depth)},
      {"visible", i.visible}, {"solid", i.solid}, {"persistent", i.persistent}, {"active", i.active},
      {"timeline",
       {{"name", timeline_name(a, i.timeline.timeline)}, {"position", place(i.timeline.position)},
        {"speed", place(i.timeline.speed)}, {"running", i.timeline.running}, {"loop", i.timeline.loop}}},
      {"path",
       {{"name", path_name(a, i.path.path)}, {"position", std::isnan(i.path.position) ? 0.0 : std::clamp(i.path.position, 0.0, 1.0)},
        {"speed", place(i.path.speed)},
        {"end", static_cast<int>(i.path.end)}, {"absolute", i.path.absolute},
        {"xoffset", place(i.path.xoffset)}, {"yoffset", place(i.path.yoffset)}}},
      {"vars", std::move(vars)},
  };
}

// The followed type goes out by name, empty when the view follows none. read_view() requires each
// of these keys.
json write_view(const Assets& a, const View& v) {
  return {{"visible", v.visible}, {"x", place(v.x)}, {"y", place(v.y)}, {"w", place(v.w)}, {"h", place(v.h)},
          {"port_x", place(v.port_x)}, {"port_y", place(v.port_y)}, {"port_w", place(v.port_w)},
          {"port_h", place(v.port_h)},
          {"follow", type_name(a, v.follow)}, {"hborder", place(v.hborder)}, {"vborder", place(v.vborder)},
          {"hspeed", place(v.hspeed)}, {"vspeed", place(v.vspeed)}};
}

// The image is already a name, so it is written as it stands and is not checked against the assets
// on either side.
json write_background(const BackgroundLayer& b) {
  return {{"visible", b.visible}, {"foreground", b.foreground}, {"image", b.image}, {"x", place(b.x)}, {"y", place(b.y)},
          {"tile_h", b.tile_h}, {"tile_v", b.tile_v}, {"hspeed", place(b.hspeed)}, {"vspeed", place(b.vspeed)},
          {"xscale", scale(b.xscale)}, {"yscale", scale(b.yscale)}, {"blend", b.blend & 0xFFFFFF},
          {"alpha", clean(b.alpha)}};
}

// Thrown by SnapshotReader::refuse() and caught in from_text(), which turns it into the error
// text. It does not derive from std::exception, so a handler for that type would miss it.
struct Refused {
  std::string why;
};

}  // namespace

// Replaces any earlier hook; passing null switches it off.
void set_music_restarter(MusicRestarter restart) { g_music_restarter = restart; }

// ---------------------------------------------------------------------------
// Capture and writing
// ---------------------------------------------------------------------------

WorldSnapshot WorldSnapshot::capture(const World& w) {
  // Everything but the assets is copied by value, so the world can run on without altering the
  // snapshot. Particles, playing sounds, input and pending scene requests are not taken; apply()
  // clears the particles and stops the sounds.
  WorldSnapshot s;
  // Only a pointer is kept: the assets must outlive the snapshot, and apply() compares this
  // address with that of the target world's assets.
  s.assets_ = &w.assets;
  s.scene_ = w.scene_name_;
  s.frame_ = w.frame;
  s.score_ = w.score;
  s.next_id_ = w.next_id_;
  s.logic_rng_ = w.rng.state();
  s.draw_rng_ = w.draw_rng.state();
  s.g_ = w.g;
  s.views_enabled_ = w.views_enabled;
  s.views_ = w.views;
  s.backgrounds_ = w.backgrounds;
  s.background_color_ = w.background_color;
  s.draw_state_ = w.draw.state;
  // An instance destroyed during this frame can still stand in order_ until it is removed, so the
  // flag is checked. Deactivated instances are kept, with their active flag saved.
  for (const Instance* i : w.order_)
    if (i->alive) s.instances_.push_back(*i);
  // apply() adopts instances in this order. The reader sorts the same way, so a captured snapshot
  // and one read from text list their instances alike.
  std::sort(s.instances_.begin(), s.instances_.end(),
            [](const Instance& a, const Instance& b) { return a.id < b.id; });
  return s;
}

// The result is a header line with the magic word, a space and the format version, then the whole
// JSON on one line. The compact dump escapes line breaks inside strings, so from_text() can split
// at the first newline.
std::string WorldSnapshot::to_text() const {
  const Assets& a = *assets_;
  json j;
  j["scene"] = scene_;
  j["frame"] = frame_;
  j["score"] = score_;
  j["next_id"] = next_id_;
  j["random"] = {{"logic", hex(logic_rng_)}, {"draw", hex(draw_rng_)}};
  // global_fields() supplies each name with a pointer to its member, so a global listed there is
  // saved without a change here. Values lose NaN and infinity through clean(), since
  // number_value() refuses both.
  json globals = json::object();
  for (const auto& f : global_fields()) globals[std::string(f.name)] = clean(g_.*f.member);
  j["globals"] = std::move(globals);
  j["views_enabled"] = views_enabled_;
  j["views"] = json::array();
  for (const View& v : views_) j["views"].push_back(write_view(a, v));
  j["background_color"] = background_color_ & 0xFFFFFF;
  j["backgrounds"] = json::array();
  for (const BackgroundLayer& b : backgrounds_) j["backgrounds"].push_back(write_background(b));
  // The font is clamped to the 0 to 255 that read() accepts, and the alignments are stored as
  // words from the two tables above.
  j["draw_state"] = {{"color", draw_state_.color & 0xFFFFFF}, {"alpha", clean(draw_state_.alpha)},
                     {"font", std::clamp(draw_state_.font, 0, 255)},
                     {"halign", kHAlign[static_cast<int>(draw_state_.halign)]},
                     {"valign", kVAlign[static_cast<int>(draw_state_.valign)]}};
  json list = json::array();
  for (const Instance& i : instances_) list.push_back(write_instance(a, i));
  j["instances"] = std::move(list);
  // Names come from our own assets; replace rather than throw on a stray byte all the same.
  return std::string(kSaveMagic) + " " + std::to_string(kSaveFormatVersion) + "\n" +
         j.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

// ---------------------------------------------------------------------------
// Checked reading
// ---------------------------------------------------------------------------

// Reads one JSON value after another; the first fault throws Refused naming where it is.
struct SnapshotReader {
  // Not const, because sprite_by_name() may have to add a sprite that a type names but nothing has
  // used yet.
  Assets& a;
  std::string where;  // "instance 3 (id 100004)" and the like
  // Collected over all instances of one file, which is why from_text() makes a fresh reader for
  // each text.
  std::unordered_set<std::string> var_names;

  // It does not return, so callers go on without an else branch. With where at "instance 3 (id
  // 100004)" and a missing x, the player reads: instance 3 (id 100004): "x" is missing.
  [[noreturn]] void refuse(const std::string& what) const {
    throw Refused{where.empty() ? what : where + ": " + what};
  }

  // Returns a reference into the parsed tree, valid as long as that tree. Extra keys in the file
  // go unnoticed, except among the globals, which read_globals() walks by name.
  const json& field(const json& obj, const char* key) const {
    auto it = obj.find(key);
    if (it == obj.end()) refuse(std::string("\"") + key + "\" is missing");
    return *it;
  }
  const json& object(const json& obj, const char* key) const {
    const json& v = field(obj, key);
    if (!v.is_object()) refuse(std::string("\"") + key + "\" is not an object");
    return v;
  }
  // An exact of 0 means any length, as used for "vars" and "instances", whose callers set their
  // own upper limit. For the fixed lists this check is what allows indexing without a further
  // test.
  const json& array(const json& obj, const char* key, std::size_t exact) const {
    const json& v = field(obj, key);
    if (!v.is_array()) refuse(std::string("\"") + key + "\" is not a list");
    if (exact && v.size() != exact)
      refuse(std::string("\"") + key + "\" holds " + std::to_string(v.size()) + " entries, not " +
             std::to_string(exact));
    return v;
  }
  // Strict about the kind: 0 and 1 are refused instead of being converted.
  bool boolean(const json& obj, const char* key) const {
    const json& v = field(obj, key);
    if (!v.is_boolean()) refuse(std::string("\"") + key + "\" is not true or false");
    return v.get<bool>();
  }
  // Whole and decimal JSON numbers are both taken. The key is passed in separately because list
  // entries have no key of their own and are reported under the list's name.
  double number_value(const json& v, const std::string& key) const {
    if (!v.is_number()) refuse("\"" + key + "\" is not a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) refuse("\"" + key + "\" is not a finite number");
    return d;
  }
  double number(const json& obj, const char* key) const { return number_value(field(obj, key), key); }
  // The limit is inclusive and holds for both signs: with the default, -1e9 passes and 1000000001
  // is refused.
  double bounded(const json& obj, const char* key, double limit = kMaxMagnitude) const {
    double d = number(obj, key);
    if (std::fabs(d) > limit) refuse(std::string("\"") + key + "\" is out of range");
    return d;
  }
  // The parser keeps numbers in three forms: non-negative integers as unsigned, negative ones as
  // signed, and the rest as doubles. The unsigned test must come first, because
  // is_number_integer() is true for unsigned values too.
  long long whole_value(const json& v, const std::string& key, long long lo, long long hi) const {
    long long n;
    if (v.is_number_unsigned()) {
      // Compared before the cast, as 9223372036854775808 would turn negative in a long long. Each
      // caller passes a hi of zero or more, so casting hi the other way keeps its value.
      if (v.get<uint64_t>() > static_cast<uint64_t>(hi)) refuse("\"" + key + "\" is out of range");
      n = static_cast<long long>(v.get<uint64_t>());
    } else if (v.is_number_integer()) {
      n = v.get<long long>();
    } else if (v.is_number_float()) {
      double d = number_value(v, key);
      // 3.0 is taken as 3, while 3.5 is refused. Integers too long for 64 bits also arrive here,
      // since the parser falls back to a double for them.
      if (d != std::floor(d)) refuse("\"" + key + "\" is not a whole number");
      // 2^63 itself rounds into range as a double but not as a whole number.
      if (std::fabs(d) >= 9223372036854775808.0 || d < static_cast<double>(lo) || d > static_cast<double>(hi))
        refuse("\"" + key + "\" is out of range");
      // Converting a double outside the range of long long is undefined, so the range is tested
      // before this cast and not after it.
      n = static_cast<long long>(d);
    } else {
      refuse("\"" + key + "\" is not a number");
    }
    // The lower limit for the integer forms is applied here: an id of 0 passes the unsigned branch
    // and is refused at this point.
    if (n < lo || n > hi) refuse("\"" + key + "\" is out of range");
    return n;
  }
  long long whole(const json& obj, const char* key, long long lo, long long hi) const {
    return whole_value(field(obj, key), key, lo, hi);
  }
  int colour(const json& obj, const char* key) const { return static_cast<int>(whole(obj, key, 0, 0xFFFFFF)); }
  // The checks run on a reference, and the text is copied only once it has passed. The loop
  // variable is unsigned char because, where char is signed, UTF-8 bytes from 0x80 up would be
  // negative and count as control characters.
  std::string text_value(const json& v, const std::string& key) const {
    if (!v.is_string()) refuse("\"" + key + "\" is not a text");
    const std::string& s = v.get_ref<const std::string&>();
    if (s.size() > kMaxNameLength) refuse("\"" + key + "\" is too long");
    for (unsigned char c : s)
      if (c < 0x20 || c == 0x7F) refuse("\"" + key + "\" holds a control character");
    return s;
  }
  std::string text(const json& obj, const char* key) const { return text_value(field(obj, key), key); }

  // allow_none is set for a view's follow, where an empty name means none. An instance passes
  // false, so an empty name goes through the lookup like any other.
  int type_by_name(const std::string& name, bool allow_none) const {
    if (name.empty() && allow_none) return kNoType;
    int t = a.types.number_of(name);
    if (t == kNoType) refuse("unknown object type \"" + name + "\"");
    return t;
  }
  // A sprite of the table, or one some type names as its default (made on first use, as a creation would).
  SpriteId sprite_by_name(const std::string& name) const {
    if (name.empty()) return kNoSprite;
    // The lookup comes first, and id() is left for names that a registered type carries. A save
    // can therefore not fill the sprite table with names of its own.
    SpriteId s = a.sprites.find(name);
    if (s != kNoSprite) return s;
    for (const TypeDef& t : a.types.all())
      if (t.sprite == name || t.mask == name) return a.sprites.id(name);
    refuse("unknown sprite \"" + name + "\"");
  }
  // Takes 1 to 16 hex digits in either case, without a prefix. Parsing must end exactly at the end
  // of the text: "12zz" stops after two digits and is refused.
  uint64_t random_state(const json& obj, const char* key) const {
    std::string s = text(obj, key);
    uint64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (s.empty() || s.size() > 16 || r.ec != std::errc() || r.ptr != s.data() + s.size())
      refuse(std::string("random state \"") + key + "\" is not a hex number");
    return v;
  }

  void read_motion(const json& o, Instance& i) const {
    double h = bounded(o, "hspeed"), v = bounded(o, "vspeed"), s = bounded(o, "speed");
    double d = number(o, "direction");
    if (d < 0 || d >= 360) refuse("\"direction\" is out of range");
    // Motion keeps speed and direction in step with the components; rebuild whichever way
    // reproduces all four values (set as a motion, or as components), else trust the components.
    Motion polar;
    // The exact comparison is intended: the same speed and direction give the same components
    // again, and the text keeps doubles exactly. A motion set as components, such as 3 and 4, may
    // come back from its angle with a different last digit and then takes the second way.
    polar.set_motion(d, s);
    if (polar.hspeed() == h && polar.vspeed() == v) {
      i.set_motion(d, s);
      return;
    }
    // The components go in last, so the file's hspeed and vspeed decide if the four values
    // disagree. The stored speed is not used on this path.
    i.set_direction(d);
    i.set_components(h, v);
  }

  Instance read_instance(const json& o) {
    if (!o.is_object()) refuse("is not an object");
    Instance i;
    // The top value is left out because each id must be below the next id, which itself may be at
    // most INT_MAX. The id is read first so that later messages can name it.
    i.id = static_cast<int>(whole(o, "id", 1, INT_MAX - 1));
    where += " (id " + std::to_string(i.id) + ")";
    i.type = type_by_name(text(o, "type"), false);
    i.x = bounded(o, "x");
    i.y = bounded(o, "y");
    i.xprevious = bounded(o, "xprevious");
    i.yprevious = bounded(o, "yprevious");
    i.xstart = bounded(o, "xstart");
    i.ystart = bounded(o, "ystart");
    read_motion(o, i);
    i.gravity = bounded(o, "gravity");
    i.gravity_direction = number(o, "gravity_direction");
    i.friction = bounded(o, "friction");
    // The length is checked here, before the loop indexes the list. Any int is a valid alarm
    // value, negative ones included.
    const json& alarms = array(o, "alarms", kAlarmCount);
    for (int n = 0; n < kAlarmCount; ++n)
      i.alarm[static_cast<size_t>(n)] =
          static_cast<int>(whole_value(alarms[static_cast<size_t>(n)], "alarms", INT_MIN, INT_MAX));
    i.sprite = sprite_by_name(text(o, "sprite"));
    i.mask = sprite_by_name(text(o, "mask"));
    i.image_index = bounded(o, "image_index");
    i.image_speed = bounded(o, "image_speed");
    i.image_xscale = bounded(o, "image_xscale", kMaxScale);
    i.image_yscale = bounded(o, "image_yscale", kMaxScale);
    i.image_angle = number(o, "image_angle");
    i.image_blend = colour(o, "image_blend");
    i.image_alpha = number(o, "image_alpha");
    i.depth = number(o, "depth");
    i.visible = boolean(o, "visible");
    i.solid = boolean(o, "solid");
    i.persistent = boolean(o, "persistent");
    i.active = boolean(o, "active");

    // The label is kept so that messages can name the timeline or path part and then return to the
    // instance. A refusal leaves by exception, so the label needs no restoring on that way out.
    const std::string at_instance = where;
    where = at_instance + ", timeline";
    const json& tl = object(o, "timeline");
    std::string tl_name = text(tl, "name");
    // An empty name leaves the index at the Instance default. The remaining timeline fields must
    // be present even then.
    if (!tl_name.empty()) {
      i.timeline.timeline = a.timelines.index_of(tl_name);
      if (i.timeline.timeline < 0) refuse("unknown timeline \"" + tl_name + "\"");
    }
    i.timeline.position = bounded(tl, "position");
    i.timeline.speed = bounded(tl, "speed");
    i.timeline.running = boolean(tl, "running");
    i.timeline.loop = boolean(tl, "loop");

    where = at_instance + ", path";
    const json& p = object(o, "path");
    std::string p_name = text(p, "name");
    if (!p_name.empty()) {
      i.path.path = a.paths.index_of(p_name);
      if (i.path.path < 0) refuse("unknown path \"" + p_name + "\"");
    }
    i.path.position = number(p, "position");
    // The position is a fraction of the path, 0 at one end and 1 at the other, both included;
    // write_instance() clamps to the same range.
    if (i.path.position < 0 || i.path.position > 1) refuse("\"position\" is out of range");
    i.path.speed = bounded(p, "speed");
    // The range is checked before the cast, which by itself would turn any number into a PathEnd.
    i.path.end = static_cast<PathEnd>(whole(p, "end", 0, 3));
    i.path.absolute = boolean(p, "absolute");
    i.path.xoffset = bounded(p, "xoffset");
    i.path.yoffset = bounded(p, "yoffset");
    where = at_instance;

    const json& vars = array(o, "vars", 0);
    if (vars.size() > kMaxVarsPerInstance) refuse("too many named values");
    for (const json& pair : vars) {
      if (!pair.is_array() || pair.size() != 2) refuse("a named value is not a [name, value] pair");
      std::string name = text_value(pair[0], "vars");
      if (name.empty()) refuse("a named value has no name");
      double value = number_value(pair[1], name);
      // Only a name new to this file can trip the limit: the 4097th distinct one is refused, while
      // repeats in other instances are free. The test stands before var_key(), so a name over the
      // limit is not registered.
      if (var_names.insert(name).second && var_names.size() > kMaxVarNames) refuse("too many value names");
      int key = var_key(name);
      // Compares keys already read for this instance. The search is linear, but the list is capped
      // at 256 entries.
      for (const auto& [k, v] : i.vars)
        if (k == key) refuse("named value \"" + name + "\" appears twice");
      i.vars.emplace_back(key, value);
    }
    // The flag is not in the file, because capture() takes live instances only.
    i.alive = true;
    return i;
  }

  // The caller sets where to the view's number beforehand, so the messages here name only the
  // field.
  View read_view(const json& o) const {
    if (!o.is_object()) refuse("is not an object");
    View v;
    v.visible = boolean(o, "visible");
    v.x = bounded(o, "x");
    v.y = bounded(o, "y");
    v.w = bounded(o, "w");
    v.h = bounded(o, "h");
    v.port_x = bounded(o, "port_x");
    v.port_y = bounded(o, "port_y");
    v.port_w = bounded(o, "port_w");
    v.port_h = bounded(o, "port_h");
    v.follow = type_by_name(text(o, "follow"), true);
    v.hborder = bounded(o, "hborder");
    v.vborder = bounded(o, "vborder");
    v.hspeed = bounded(o, "hspeed");
    v.vspeed = bounded(o, "vspeed");
    return v;
  }

  BackgroundLayer read_background(const json& o) const {
    if (!o.is_object()) refuse("is not an object");
    BackgroundLayer b;
    b.visible = boolean(o, "visible");
    b.foreground = boolean(o, "foreground");
    b.image = text(o, "image");  // drawn by name; a missing image only shows as missing
    b.x = bounded(o, "x");
    b.y = bounded(o, "y");
    b.tile_h = boolean(o, "tile_h");
    b.tile_v = boolean(o, "tile_v");
    b.hspeed = bounded(o, "hspeed");
    b.vspeed = bounded(o, "vspeed");
    b.xscale = bounded(o, "xscale", kMaxScale);
    b.yscale = bounded(o, "yscale", kMaxScale);
    b.blend = colour(o, "blend");
    b.alpha = number(o, "alpha");
    return b;
  }

  // Returns the index for the cast to HAlign or VAlign, or -1 for an unknown word. Taking the
  // array by reference with its size makes the compiler reject a table that does not have three
  // entries.
  static int align(const std::string& s, const char* const (&names)[3]) {
    for (int n = 0; n < 3; ++n)
      if (s == names[n]) return n;
    return -1;
  }

  void read_globals(const json& o, GameState& g) const {
    g = GameState{};  // a global the file lacks (added since) keeps its start value
    // Walks the names in the file, not those of the game, so an unknown global is refused and a
    // missing one is left alone.
    for (const auto& [name, value] : o.items()) {
      double* slot = find_global(g, name);
      // These names do not pass through text_value() and have no length limit, hence the cut to 64
      // characters in the message.
      if (!slot) refuse("unknown global \"" + name.substr(0, 64) + "\"");
      *slot = number_value(value, name);
    }
    // Checked after the loop, on the final values. 12 passes; 12.5 and 46 are refused. NaN would
    // slip through such comparisons, but number_value() has already refused it.
    if (g.pone < 0 || g.pone > 45 || g.pone != std::floor(g.pone)) refuse("global \"pone\" is not a warrior 0 to 45");
    if (g.coins < 0 || g.coins > 599) refuse("global \"coins\" is not 0 to 599");
  }

  // Fills s step by step, so after a refusal it is half filled; from_text() drops it in that case.
  // The running world is not touched here.
  void read(const json& j, WorldSnapshot& s) {
    if (!j.is_object()) refuse("the save data is not an object");
    s.assets_ = &a;
    s.scene_ = text(j, "scene");
    // Checked now so that a save for an unknown scene fails with a message at reading time, before
    // apply() starts to clear the world.
    if (!a.scenes.find(s.scene_)) refuse("unknown scene \"" + s.scene_ + "\"");
    s.frame_ = whole(j, "frame", 0, LLONG_MAX);
    s.score_ = whole(j, "score", LLONG_MIN, LLONG_MAX);
    s.next_id_ = static_cast<int>(whole(j, "next_id", 1, INT_MAX));
    const json& random = object(j, "random");
    s.logic_rng_ = random_state(random, "logic");
    s.draw_rng_ = random_state(random, "draw");
    read_globals(object(j, "globals"), s.g_);
    s.views_enabled_ = boolean(j, "views_enabled");
    const json& views = array(j, "views", kViewCount);
    for (size_t n = 0; n < kViewCount; ++n) {
      where = "view " + std::to_string(n);
      s.views_[n] = read_view(views[n]);
    }
    where.clear();
    s.background_color_ = colour(j, "background_color");
    const json& layers = array(j, "backgrounds", kBackgroundLayers);
    for (size_t n = 0; n < kBackgroundLayers; ++n) {
      where = "background " + std::to_string(n);
      s.backgrounds_[n] = read_background(layers[n]);
    }
    where = "drawing state";
    const json& ds = object(j, "draw_state");
    s.draw_state_.color = colour(ds, "color");
    s.draw_state_.alpha = number(ds, "alpha");
    s.draw_state_.font = static_cast<int>(whole(ds, "font", 0, 255));
    int h = align(text(ds, "halign"), kHAlign), v = align(text(ds, "valign"), kVAlign);
    // align() gives -1 for an unknown word, which must be caught before the casts to the enums.
    if (h < 0 || v < 0) refuse("unknown text alignment");
    s.draw_state_.halign = static_cast<HAlign>(h);
    s.draw_state_.valign = static_cast<VAlign>(v);
    where.clear();

    const json& list = array(j, "instances", 0);
    // Tested before reserve(), so an oversized list does not get memory set aside for it.
    if (list.size() > kMaxSavedInstances) refuse("too many instances (" + std::to_string(list.size()) + ")");
    s.instances_.reserve(list.size());
    std::unordered_set<int> ids;
    for (size_t n = 0; n < list.size(); ++n) {
      where = "instance " + std::to_string(n);
      Instance i = read_instance(list[n]);
      if (!ids.insert(i.id).second) refuse("id " + std::to_string(i.id) + " is used twice");
      // The world hands out ids from next_id_, so a saved id at or above it could later be given
      // to a second instance. With a next id of 100005, 100004 is the highest id allowed.
      if (i.id >= s.next_id_) refuse("id " + std::to_string(i.id) + " is not below the next id");
      s.instances_.push_back(std::move(i));
    }
    where.clear();
    // The file may list instances in any order. Sorting waits until the end because messages count
    // positions as they stand in the file.
    std::sort(s.instances_.begin(), s.instances_.end(),
              [](const Instance& x, const Instance& y) { return x.id < y.id; });
  }
};

// The cheap checks come first: size, header, version and nesting, then parsing, then the values.
// Each failure sets error and returns nothing. The world is not involved, but the assets may gain
// a sprite that a type names.
std::optional<WorldSnapshot> WorldSnapshot::from_text(std::string_view text, Assets& assets, std::string& error) {
  if (text.empty()) {
    error = "the file is empty";
    return std::nullopt;
  }
  if (text.size() > kMaxSaveBytes) {
    error = "the file is too large to be a save";
    return std::nullopt;
  }
  size_t eol = text.find('\n');
  // Without a newline the whole text counts as the header. The missing line is reported only after
  // the header has been checked, so a foreign file is called that and not a save cut short.
  std::string_view header = text.substr(0, eol == std::string_view::npos ? text.size() : eol);
  // The length test guarantees a space and at least one more character after the magic word, and
  // it must precede the indexing of that position. It also makes digits[0] below valid.
  if (header.substr(0, kSaveMagic.size()) != kSaveMagic || header.size() < kSaveMagic.size() + 2 ||
      header[kSaveMagic.size()] != ' ') {
    error = "this is not a save file of this game";
    return std::nullopt;
  }
  std::string_view digits = header.substr(kSaveMagic.size() + 1);
  int version = 0;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), version);
  // The number must fill the rest of the line, so "1x" and a line ending in a carriage return are
  // refused, as are "01" and "-1".
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || version < 1 || digits[0] == '0') {
    error = "the save file's header is damaged";
    return std::nullopt;
  }
  if (version > kSaveFormatVersion) {
    error = "the save was made by a newer version of the game (format " + std::to_string(version) + ")";
    return std::nullopt;
  }
  if (eol == std::string_view::npos) {
    error = "the save file is cut short";
    return std::nullopt;
  }
  std::string_view body = text.substr(eol + 1);
  // Looks at the raw text, so overly deep data is turned away before a tree is built from it.
  if (json_too_deep_at(body, kMaxJsonDepth) != std::string_view::npos) {
    error = "the save data is damaged (nested too deeply)";
    return std::nullopt;
  }
  json j;
  try {
    j = json::parse(body.begin(), body.end());
  } catch (const json::exception&) {
    error = "the save data is damaged or cut short";
    return std::nullopt;
  }
  WorldSnapshot s;
  SnapshotReader reader{assets, {}, {}};
  // Refused carries a precise message. The second handler is for errors the JSON library itself
  // throws while values are fetched, which then end as a failed load too.
  try {
    reader.read(j, s);
  } catch (const Refused& e) {
    error = "the save data is wrong: " + e.why;
    return std::nullopt;
  } catch (const json::exception&) {
    error = "the save data is wrong";
    return std::nullopt;
  }
  return s;
}

// ---------------------------------------------------------------------------
// The swap
// ---------------------------------------------------------------------------

void WorldSnapshot::apply(World& w) const {
  // Types, sprites and timelines were looked up in the snapshot's own assets.
  if (assets_ != &w.assets) {
    w.say("a save read for other assets was not loaded");
    return;
  }
  // Comes before all other changes: if it fails, the world's state below is left as it was. The
  // later assignments then overwrite whatever the reset has set.
  if (!w.reset_for_load(scene_)) return;  // checked when read; the scene library never shrinks
  w.particles.clear();
  for (const Instance& i : instances_) w.adopt(i);
  w.g = g_;
  w.score = score_;
  w.frame = frame_;
  w.views_enabled = views_enabled_;
  w.views = views_;
  w.backgrounds = backgrounds_;
  w.background_color = background_color_;
  w.draw.state = draw_state_;
  w.rng.set_state(logic_rng_);
  w.draw_rng.set_state(draw_rng_);
  // Set after the instances are adopted, so the saved number is the one that stands.
  w.set_next_id(next_id_);
  // Stopping must precede the hook, or the music it starts would be cut off at once. The hook runs
  // last and so sees the loaded scene and game state.
  w.sound.stop_all();
  if (g_music_restarter) g_music_restarter(w);
}

// On success text holds the complete save. If there are too many instances, text keeps its earlier
// content; the two later failures clear it. Callers should go by the result and not by whether
// text is empty.
bool save_world_text(const World& world, std::string& text, std::string& error) {
  WorldSnapshot s = WorldSnapshot::capture(world);
  // A save the loader would refuse is a lost game: refuse to write it instead.
  if (s.instance_count() > kMaxSavedInstances) {
    error = "the game holds too many instances to save (" + std::to_string(s.instance_count()) + ")";
    return false;
  }
  text = s.to_text();
  if (text.size() > kMaxSaveBytes) {
    // Shifting by 20 bits divides by 1048576 and rounds down, so 5767168 bytes (5.5 MiB) are
    // reported as 5.
    error = "the save would be too large (" + std::to_string(text.size() >> 20) + " MiB)";
    text.clear();
    return false;
  }
  // Read it back before it replaces a good file: a game in a state the loader
  // refuses (a fault elsewhere) keeps its old save instead of an unloadable one.
  std::string why;
  // Only success or failure counts; the snapshot that was read is dropped. Each save therefore
  // costs a full parse as well.
  if (!WorldSnapshot::from_text(text, world.assets, why)) {
    error = "the game is in a state that cannot be saved (" + why + ")";
    text.clear();
    return false;
  }
  return true;
}

// True means the save was read and the swap is queued, not that it has happened: the world keeps
// its old state until the end of the frame. On failure the world's game state is unchanged, apart
// from the notice if one is wanted.
bool load_world_text(World& world, std::string_view text, std::string_view what, std::string& error, bool notify) {
  auto snapshot = WorldSnapshot::from_text(text, world.assets, error);
  if (!snapshot) {
    // error is both input and output: the reason from from_text() is wrapped into a full sentence
    // for the player.
    error = "The save " + std::string(what) + " could not be loaded: " + error + ".";
    if (notify) world.show_notice(error);
    return false;
  }
  // std::function needs a callable that can be copied, and sharing the snapshot keeps such copies
  // from duplicating all its instances. The swap waits for the end of the frame because it drops
  // every instance, including one whose handler may have asked for the load.
  auto shared = std::make_shared<const WorldSnapshot>(std::move(*snapshot));
  world.at_frame_end([shared](World& w) { shared->apply(w); });
  return true;
}

}  // namespace veldra
