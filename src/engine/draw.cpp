/*
 * Each drawing call appends one fixed-size command to the list, in call order. Sprites and
 * backgrounds take their blend and alpha as arguments, while text, rectangles, lines and circles
 * copy the colour and alpha held in `state` at the moment of the call. A later change of state
 * therefore leaves queued commands as they are. Fields that a kind does not set keep DrawCmd's
 * defaults.
 */
#include "engine/draw.hpp"

namespace veldra {

void DrawList::sprite(SpriteId s, double frame, double x, double y, double xscale, double yscale, double angle,
                      int blend, double alpha) {
  // Built in place with each field written once (in DrawCmd's order: kind, outline, vertical,
  // tile_h, tile_v, halign, valign, sprite, font, frame, x, y, x2, y2, xscale, yscale, angle,
  // alpha, color, color2, text): one sprite per visible instance per frame.
  auto f = [](double v) { return static_cast<float>(v); };  // braces refuse narrowing unless asked
  cmds.push_back(DrawCmd{DrawKind::Sprite, false, false, false, false, HAlign::Left, VAlign::Top, s, 0, f(frame), f(x),
                         f(y), 0.0f, 0.0f, f(xscale), f(yscale), f(angle), f(alpha), blend, 0xFFFFFF, 0});
}

void DrawList::background(SpriteId image, double x, double y, bool tile_h, bool tile_v, double xscale, double yscale,
                          int blend, double alpha) {
  DrawCmd c;
  c.kind = DrawKind::Background;
  c.sprite = image;
  c.x = x;
  c.y = y;
  c.tile_h = tile_h;
  c.tile_v = tile_v;
  c.xscale = xscale;
  c.yscale = yscale;
  c.color = blend;
  c.alpha = alpha;
  cmds.push_back(c);
}

void DrawList::text(double x, double y, std::string s) {
  DrawCmd c;
  c.kind = DrawKind::Text;
  c.x = x;
  c.y = y;
  c.color = state.color;
  c.alpha = state.alpha;
  c.font = state.font;
  c.halign = state.halign;
  c.valign = state.valign;
  // Taken before the push, so it is the slot the string is about to fill: with two texts held, the
  // third gets index 2. Taken after, it would point one past its own string.
  c.text = static_cast<uint32_t>(texts_.size());
  texts_.push_back(std::move(s));
  cmds.push_back(c);
}

void DrawList::rect(double x1, double y1, double x2, double y2, bool outline) {
  DrawCmd c;
  c.kind = DrawKind::Rect;
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.color = state.color;
  c.alpha = state.alpha;
  c.outline = outline;
  cmds.push_back(c);
}

void DrawList::gradient(double x1, double y1, double x2, double y2, int c1, int c2, bool vertical) {
  DrawCmd c;
  c.kind = DrawKind::Gradient;
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.color = c1;
  c.color2 = c2;
  // Both colours come from the caller; of the drawing state only alpha applies here.
  c.alpha = state.alpha;
  c.vertical = vertical;
  cmds.push_back(c);
}

void DrawList::line(double x1, double y1, double x2, double y2) {
  DrawCmd c;
  c.kind = DrawKind::Line;
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.color = state.color;
  c.alpha = state.alpha;
  cmds.push_back(c);
}

void DrawList::circle(double x, double y, double r, bool outline) {
  DrawCmd c;
  c.kind = DrawKind::Circle;
  c.x = x;
  c.y = y;
  // The radius travels in x2, and y2 stays 0.
  c.x2 = r;
  c.color = state.color;
  c.alpha = state.alpha;
  c.outline = outline;
  cmds.push_back(c);
}

}  // namespace veldra
