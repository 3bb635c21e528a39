#pragma once
// The draw list: game code draws into it, the backend renders it. Positions
// are scene coordinates; each view renders the part it shows.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sprites.hpp"

namespace veldra {

// One byte each, to keep a command small.
enum class DrawKind : uint8_t { Sprite, Background, Text, Rect, Gradient, Line, Circle };
enum class HAlign : uint8_t { Left, Centre, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

// One cache line: a frame holds a command per visible instance. Positions
// and the like are single precision, as the renderer takes them; a text
// command's string lives in its list (DrawList::text_of).
// DrawList::sprite() builds one from its fields in this order: keep the two in step.
struct DrawCmd {
  DrawKind kind = DrawKind::Sprite;
  bool outline = false, vertical = false, tile_h = false, tile_v = false;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  SpriteId sprite = kNoSprite;  // sprite, or the image of a background
  int font = 0;
  float frame = 0;
  float x = 0, y = 0, x2 = 0, y2 = 0;
  float xscale = 1, yscale = 1, angle = 0;
  float alpha = 1;
  int color = 0xFFFFFF, color2 = 0xFFFFFF;  // blend colour; gradient end colour
  uint32_t text = 0;                        // a text command's string: index into its list's texts
};
static_assert(sizeof(DrawCmd) == 64);

// Drawing colour, alpha, font and alignment persist from draw to draw and frame to frame.
struct DrawState {
  int color = 0;  // black
  double alpha = 1;
  int font = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
};

class DrawList {
 public:
  DrawState state;
  std::vector<DrawCmd> cmds;

  void clear() {
    cmds.clear();
    texts_.clear();
    ++generation_;
  }
  // Counts the lists begun: a renderer draws the world again only when it changes.
  uint64_t generation() const { return generation_; }
  // A text command's string; empty for any other command.
  const std::string& text_of(const DrawCmd& c) const {
    static const std::string none;
    return c.kind == DrawKind::Text && c.text < texts_.size() ? texts_[c.text] : none;
  }
  void sprite(SpriteId s, double frame, double x, double y, double xscale = 1, double yscale = 1, double angle = 0,
              int blend = 0xFFFFFF, double alpha = 1);
  void background(SpriteId image, double x, double y, bool tile_h, bool tile_v, double xscale = 1, double yscale = 1,
                  int blend = 0xFFFFFF, double alpha = 1);
  void text(double x, double y, std::string s);  // in the current colour, font and alignment
  void rect(double x1, double y1, double x2, double y2, bool outline = false);
  void gradient(double x1, double y1, double x2, double y2, int c1, int c2, bool vertical);
  void line(double x1, double y1, double x2, double y2);
  void circle(double x, double y, double r, bool outline = false);

 private:
  std::vector<std::string> texts_;
  uint64_t generation_ = 0;
};

inline constexpr int bgr(int r, int g, int b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }

}  // namespace veldra
