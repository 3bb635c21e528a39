/*
 * Turns one sprite's JSON object into a SpriteRecipe, checking types and ranges on the way. Small
 * readers for numbers, strings, placements, shapes and poses call one another and throw Fail on
 * bad input; parse_sprite_recipe() catches it and hands the message back through its error
 * argument. Each reader takes a `what` label that callers extend on the way down, so a message
 * names the exact spot, as in "frame 2 part arm rotate must be a number".
 */
#include "assets/sprite_recipe_json.hpp"

#include <cmath>

#include "engine/quote_text.hpp"

namespace veldra {

namespace {

using nlohmann::json;

constexpr double kMaxCoordinate = 100000;

struct Fail {
  std::string what;
};

// Angles, scales and line widths are read through here too, so the coordinate limit bounds them as
// well. 100000 passes, 100000.5 does not.
double number(const json& j, const std::string& what) {
  if (!j.is_number()) throw Fail{what + " must be a number"};
  double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > kMaxCoordinate) throw Fail{what + " is out of range"};
  return v;
}

// Flattens one level of nesting, so [[0, 0], [8, 0], [4, 6]] and [0, 0, 8, 0, 4, 6] give the same
// six values; a deeper list fails in number(). The count is checked after flattening, which lets
// callers index the first min_count values without a test.
std::vector<double> numbers(const json& j, const std::string& what, size_t min_count, size_t max_count) {
  if (!j.is_array()) throw Fail{what + " must be a list of numbers"};
  std::vector<double> out;
  for (const json& e : j) {
    if (e.is_array()) {  // [[x, y], ...] for polygons
      for (const json& inner : e) out.push_back(number(inner, what));
    } else {
      out.push_back(number(e, what));
    }
  }
  if (out.size() < min_count || out.size() > max_count)
    throw Fail{what + " needs " + (min_count == max_count ? std::to_string(min_count) : "at least " + std::to_string(min_count)) +
               " numbers"};
  return out;
}

std::string text(const json& j, const std::string& what) {
  if (!j.is_string()) throw Fail{what + " must be a string"};
  return j.get<std::string>();
}

// Absent keys leave the Placement defaults alone. The contains() test has to come before each
// j[...], because operator[] on a const json with a missing key is undefined behaviour.
Placement placement(const json& j, const std::string& what) {
  if (!j.is_object()) throw Fail{what + " must be an object"};
  Placement p;
  if (j.contains("offset")) {
    auto v = numbers(j["offset"], what + " offset", 2, 2);
    p.dx = v[0], p.dy = v[1];
  }
  if (j.contains("rotate")) p.rotate = number(j["rotate"], what + " rotate");
  if (j.contains("pivot")) {
    auto v = numbers(j["pivot"], what + " pivot", 2, 2);
    p.px = v[0], p.py = v[1];
  }
  if (j.contains("scale")) {
    if (j["scale"].is_number()) {
      p.sx = p.sy = number(j["scale"], what + " scale");
    } else {
      auto v = numbers(j["scale"], what + " scale", 2, 2);
      p.sx = v[0], p.sy = v[1];
    }
  }
  return p;
}

// The first kind found in the order rect, ellipse, circle, line, poly wins and other kind keys are
// ignored. Colours stay as text; whether they resolve only shows when the shape is drawn.
Shape shape(const json& j, const std::string& what) {
  if (!j.is_object()) throw Fail{what + " must be an object"};
  Shape s;
  if (j.contains("rect")) {
    s.kind = ShapeKind::Rect;
    s.v = numbers(j["rect"], what + " rect", 4, 4);
  } else if (j.contains("ellipse")) {
    s.kind = ShapeKind::Ellipse;
    s.v = numbers(j["ellipse"], what + " ellipse", 4, 4);
  } else if (j.contains("circle")) {
    s.kind = ShapeKind::Ellipse;
    auto v = numbers(j["circle"], what + " circle", 3, 3);
    // A circle is stored as an ellipse with equal radii: [5, 6, 3] becomes {5, 6, 3, 3}.
    s.v = {v[0], v[1], v[2], v[2]};
  } else if (j.contains("line")) {
    s.kind = ShapeKind::Line;
    s.v = numbers(j["line"], what + " line", 4, 4);
  } else if (j.contains("poly")) {
    s.kind = ShapeKind::Polygon;
    s.v = numbers(j["poly"], what + " poly", 6, 2000);
    if (s.v.size() % 2) throw Fail{what + " poly needs x, y pairs"};
  } else {
    throw Fail{what + " needs one of rect, ellipse, circle, line, poly"};
  }
  if (!j.contains("color")) throw Fail{what + " needs a color"};
  s.color = text(j["color"], what + " color");
  if (j.contains("to")) s.color2 = text(j["to"], what + " to");
  if (j.contains("width")) s.width = number(j["width"], what + " width");
  if (j.contains("tag")) s.tag = text(j["tag"], what + " tag");
  if (j.contains("repeat")) {
    // The order is count x, step x, count y, step y: [3, 16, 2, 8] gives six copies, three across
    // 16 apart and two down 8 apart.
    auto v = numbers(j["repeat"], what + " repeat", 2, 4);
    double cy = v.size() > 2 ? v[2] : 1;
    // The counts are tested as doubles, before the casts, so their product cannot overflow an int.
    if (v[0] < 1 || cy < 1 || v[0] * cy > 10000 || v[0] != std::floor(v[0]) || cy != std::floor(cy))
      throw Fail{what + " repeat counts must be whole numbers from 1, at most 10000 copies in all"};
    s.count_x = static_cast<int>(v[0]);
    s.step_x = v[1];
    if (v.size() > 2) s.count_y = static_cast<int>(v[2]);
    if (v.size() > 3) s.step_y = v[3];
  }
  return s;
}

std::vector<Shape> shapes(const json& j, const std::string& what) {
  if (!j.is_array()) throw Fail{what + " must be a list"};
  std::vector<Shape> out;
  for (size_t i = 0; i < j.size(); ++i) out.push_back(shape(j[i], what + " " + std::to_string(i)));
  return out;
}

// The frame's own placement keys are read from the pose object itself, beside parts, hide and
// shapes, not from a nested object.
FramePose pose(const json& j, const std::string& what) {
  if (!j.is_object()) throw Fail{what + " must be an object"};
  FramePose p;
  p.whole = placement(j, what);
  if (j.contains("parts")) {
    if (!j["parts"].is_object()) throw Fail{what + " parts must be an object of tags"};
    for (auto& [tag, value] : j["parts"].items()) p.parts[tag] = placement(value, what + " part " + tag);
  }
  if (j.contains("hide")) {
    if (!j["hide"].is_array()) throw Fail{what + " hide must be a list of tags"};
    for (const json& t : j["hide"]) p.hide.push_back(text(t, what + " hide"));
  }
  if (j.contains("shapes")) p.extra = shapes(j["shapes"], what + " shape");
  return p;
}

// The floor test refuses fractions, so the cast at the end drops nothing: 16.0 passes, 16.5 fails.
// Both limits are allowed values.
int whole_number(const json& j, const std::string& what, int lo, int hi) {
  double v = number(j, what);
  if (v != std::floor(v) || v < lo || v > hi)
    throw Fail{what + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)};
  return static_cast<int>(v);
}

}  // namespace

// Fields are filled as they are read, so a failure leaves `r` partly written. Nothing clears `r`
// first, and listed frames are appended to its poses, so callers should pass a fresh SpriteRecipe.
bool parse_sprite_recipe(const json& j, const std::string& source, SpriteRecipe& r, std::string& error) {
  try {
    if (!j.is_object()) throw Fail{"a sprite must be an object"};
    if (!j.contains("name")) throw Fail{"a sprite needs a name"};
    r.name = text(j["name"], "name");
    if (r.name.empty()) throw Fail{"a sprite name must not be empty"};
    r.source = source;
    if (j.contains("palette")) {
      if (!j["palette"].is_object()) throw Fail{"palette must be an object of colours"};
      for (auto& [key, value] : j["palette"].items()) {
        uint32_t c;
        if (!value.is_string() || !parse_hex_color(value.get<std::string>(), c))
          throw Fail{"palette colour " + quote_text(key, '\'') + " must be \"#rrggbb\" or \"#rrggbbaa\""};
        r.palette[key] = c;
      }
    }
    // Name, source and palette are already stored at this point. Size, shapes and frames are not
    // looked at, so a mirrored sprite may omit them.
    if (j.contains("mirror_of")) {
      r.mirror_of = text(j["mirror_of"], "mirror_of");
      return true;  // everything else comes from the mirrored sprite
    }
    if (!j.contains("size")) throw Fail{"a sprite needs a size [width, height]"};
    if (!j["size"].is_array() || j["size"].size() != 2) throw Fail{"size must be [width, height]"};
    r.width = whole_number(j["size"][0], "width", 1, kMaxSpriteSide);
    r.height = whole_number(j["size"][1], "height", 1, kMaxSpriteSide);
    if (j.contains("origin")) {
      auto v = numbers(j["origin"], "origin", 2, 2);
      r.xorigin = v[0], r.yorigin = v[1];
    }
    // The box includes both ends: a sprite 32 wide defaults to 0 through 31. This needs the size
    // read first, and a mask then replaces all four sides.
    r.bbox_left = 0, r.bbox_top = 0, r.bbox_right = r.width - 1, r.bbox_bottom = r.height - 1;
    if (j.contains("mask")) {
      if (!j["mask"].is_array() || j["mask"].size() != 4) throw Fail{"mask must be [left, top, right, bottom]"};
      r.has_mask = true;
      r.bbox_left = whole_number(j["mask"][0], "mask left", -kMaxSpriteSide, kMaxSpriteSide);
      r.bbox_top = whole_number(j["mask"][1], "mask top", -kMaxSpriteSide, kMaxSpriteSide);
      r.bbox_right = whole_number(j["mask"][2], "mask right", -kMaxSpriteSide, kMaxSpriteSide);
      r.bbox_bottom = whole_number(j["mask"][3], "mask bottom", -kMaxSpriteSide, kMaxSpriteSide);
      if (r.bbox_right < r.bbox_left || r.bbox_bottom < r.bbox_top) throw Fail{"mask right/bottom must not be below left/top"};
    }
    if (j.contains("outline")) r.outline = text(j["outline"], "outline");
    if (j.contains("place")) r.place = placement(j["place"], "place");
    if (j.contains("shapes")) r.shapes = shapes(j["shapes"], "shape");
    if (j.contains("frames")) {
      const json& f = j["frames"];
      if (f.is_number()) {
        r.poses.assign(static_cast<size_t>(whole_number(f, "frames", 1, kMaxSpriteFrames)), FramePose{});
      } else if (f.is_array()) {
        if (f.empty() || f.size() > static_cast<size_t>(kMaxSpriteFrames))
          throw Fail{"frames must list 1 to " + std::to_string(kMaxSpriteFrames) + " frames"};
        for (size_t i = 0; i < f.size(); ++i) r.poses.push_back(pose(f[i], "frame " + std::to_string(i)));
      } else {
        throw Fail{"frames must be a count or a list of frames"};
      }
    }
    // Width, height and frame count can each be within limits while their product is not. The cast
    // makes the multiplication run in long long.
    if (static_cast<long long>(r.width) * r.height * r.frames() > kMaxSpritePixels) throw Fail{"the sprite is too large"};
    return true;
  } catch (const Fail& f) {
    error = f.what;
    return false;
  } catch (const json::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace veldra
