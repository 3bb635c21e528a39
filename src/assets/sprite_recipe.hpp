#pragma once
// Sprite recipes: the parsed form of one sprite in an art file, and the
// renderer that turns it into RGBA pixels. Colours in shapes are palette
// names (or literal "#rrggbb[aa]"), resolved when drawing, so a costume is
// the same shapes with another palette.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace veldra {

enum class ShapeKind : uint8_t { Rect, Ellipse, Line, Polygon };

// An affine placement: offset, rotation (degrees counter-clockwise, like the
// game's directions, y down) and scale about a pivot.
struct Placement {
  double dx = 0, dy = 0;
  double rotate = 0;
  double px = 0, py = 0;
  double sx = 1, sy = 1;
  bool identity() const { return dx == 0 && dy == 0 && rotate == 0 && sx == 1 && sy == 1; }
};

struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  std::vector<double> v;  // rect x y w h; ellipse cx cy rx ry; line x1 y1 x2 y2; polygon x y x y ...
  double width = 1;       // line width
  std::string color;
  std::string color2;     // rect: vertical gradient to this colour
  std::string tag;        // frames may move, turn, scale or hide tagged shapes
  // Repeats: the shape drawn count_x x count_y times, stepping by step_x / step_y.
  int count_x = 1, count_y = 1;
  double step_x = 0, step_y = 0;
};

struct FramePose {
  Placement whole;                         // applies to every shape of the frame
  std::map<std::string, Placement> parts;  // applies to the shapes with that tag, before `whole`
  std::vector<std::string> hide;           // tags not drawn in this frame
  std::vector<Shape> extra;                // drawn over the base shapes
};

struct SpriteRecipe {
  std::string name;
  std::string source;  // "art/player.json" for messages
  int width = 16, height = 16;
  double xorigin = 0, yorigin = 0;
  bool has_mask = false;
  int bbox_left = 0, bbox_top = 0, bbox_right = 15, bbox_bottom = 15;
  std::map<std::string, uint32_t> palette;  // name -> 0xRRGGBBAA
  std::string outline;                      // palette name; "" none
  Placement place;                          // applies to every shape of every frame, last
  std::vector<Shape> shapes;
  std::vector<FramePose> poses;  // one per frame (at least one)
  std::string mirror_of;         // drawn as that sprite flipped left to right
  int frames() const { return poses.empty() ? 1 : static_cast<int>(poses.size()); }
};

inline constexpr int kMaxSpriteSide = 4096;
inline constexpr int kMaxSpriteFrames = 256;
inline constexpr long long kMaxSpritePixels = 16LL * 1024 * 1024;

// "#rrggbb" or "#rrggbbaa"; false when malformed.
bool parse_hex_color(const std::string& text, uint32_t& rgba);

// Renders all frames side by side ((width * frames) x height, 0xRRGGBBAA).
// Unknown colour names draw nothing and are reported through `problems`.
std::vector<uint32_t> render_recipe(const SpriteRecipe& recipe, std::vector<std::string>* problems = nullptr);

// Flips an image strip left to right frame by frame.
std::vector<uint32_t> mirror_strip(const std::vector<uint32_t>& rgba, int width, int height, int frames);

}  // namespace veldra
