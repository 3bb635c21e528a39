/*
 * Turns a world's draw list into renderer calls, one view at a time. render_view sets port_, the
 * scene-to-screen mapping, and clip_, the visible screen rectangle; the drawing methods read both,
 * so the two must match the current view before anything is drawn. Sprites, tiles, text and discs
 * end in copy and cut_and_copy, which trim against clip_, while rectangles, gradients, lines and
 * rings go straight to the renderer and rely on its own clip rectangle. The notice comes last,
 * with the clip lifted and port_ reset, so it lies over the views in plain screen pixels.
 */
#include "platform/sdl/sdl_draw.hpp"

#include <algorithm>
#include <cmath>

namespace veldra {

namespace {

// Red sits in the low byte, so 0x0000FF gives r 255, g 0, b 0. Alpha is clamped before scaling so
// that 1.5 becomes 255 instead of wrapping in the 8-bit cast; 0.75 becomes 191.
SDL_Color to_sdl(int bgr, double alpha) {
  const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return SDL_Color{static_cast<Uint8>(bgr & 255), static_cast<Uint8>((bgr >> 8) & 255),
                   static_cast<Uint8>((bgr >> 16) & 255), a};
}

constexpr int kScreenW = 640, kScreenH = 480;

// A frame number as the sprite shows it: whole part, wrapped into range.
int frame_of(double frame, int frames) {
  if (!std::isfinite(frame) || frames <= 1) return 0;
  // floor keeps negative frames stepping evenly, and % keeps the sign of its left side, so the
  // next line lifts negative results: with 4 frames, -0.5 floors to -1 and becomes 3, while 5.7
  // becomes 1.
  long long f = static_cast<long long>(std::floor(frame)) % frames;
  return static_cast<int>(f < 0 ? f + frames : f);
}

}  // namespace

void SdlDraw::colour(int bgr, double alpha) {
  const SDL_Color c = to_sdl(bgr, alpha);
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
}

void SdlDraw::copy(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_FPoint centre,
                   SDL_Color tint) {
  // NaN compares false with everything, so the off-screen test in cut_and_copy would let it
  // through; it has to stop here.
  if (!std::isfinite(dst.x) || !std::isfinite(dst.y) || !std::isfinite(dst.w) || !std::isfinite(dst.h)) return;
  // Solid art (not blended) drawn see-through blends for this copy; the
  // renderer takes the mode with each copy, so it can be set back at once.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  const bool lift = tint.a < 255 && SDL_GetTextureBlendMode(t, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
  if (lift) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  cut_and_copy(t, src, dst, degrees, centre, tint);
  // The texture comes from a cache and is drawn again elsewhere, so its cheaper unblended mode
  // must be back before the next copy.
  if (lift) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
}

void SdlDraw::cut_and_copy(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, double degrees,
                           SDL_FPoint centre, SDL_Color tint) {
  // Whole turns such as 360 or -720 count as unturned and take the cheaper plain path, as does an
  // angle that is not finite.
  const bool turned = std::isfinite(degrees) && std::fmod(degrees, 360.0) != 0;
  if (!turned) {
    const ClipPoint a{dst.x, dst.y}, b{dst.x + dst.w, dst.y + dst.h};
    if (b.x <= clip_.x0 || a.x >= clip_.x1 || b.y <= clip_.y0 || a.y >= clip_.y1) return;  // nothing shows
    // Tint and alpha stay on the texture between calls, so they are set for each copy: the same
    // cached texture may just have been drawn in another colour.
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    // Whole copies, and unstretched ones (which the renderer cuts cheaply itself), go as they are.
    if ((clip_.holds(a) && clip_.holds(b)) || (dst.w == float(src.w) && dst.h == float(src.h))) {
      SDL_RenderCopyF(r_, t, &src, &dst);
      return;
    }
    // Stretched across an edge: the visible texels only, in plain copies (a
    // renderer would stretch the whole image, off screen too, first).
    const TexelCopies cut = cut_copy(TexelCopy{src.x, src.y, src.w, src.h, dst.x, dst.y, dst.w, dst.h}, clip_);
    for (int i = 0; i < cut.n; ++i) {
      const TexelCopy& p = cut.at[static_cast<size_t>(i)];
      const SDL_Rect part_src{p.sx, p.sy, p.sw, p.sh};
      const SDL_FRect part_dst{p.x, p.y, p.w, p.h};
      SDL_RenderCopyF(r_, t, &part_src, &part_dst);
    }
    return;
  }
  // Turned: only the visible part, as triangles.
  int tw = 1, th = 1;
  // Geometry takes texture coordinates from 0 to 1 over the whole texture, while src and the
  // clipped corners are in texels, so the full size is needed to divide by.
  if (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
  const ClipPolygon p =
      clip_quad(turned_quad(dst.x, dst.y, dst.w, dst.h, float(src.x), float(src.y), float(src.w), float(src.h),
                            turned ? degrees : 0, dst.x + centre.x, dst.y + centre.y),
                clip_);
  if (p.n < 3) return;
  // Each of the four clip edges adds at most one corner to a four-cornered shape, so eight is the
  // limit; eight corners make a fan of six triangles, hence 18 indices.
  SDL_Vertex v[8];
  int index[18];
  for (int i = 0; i < p.n; ++i) {
    const ClipPoint& c = p.at[static_cast<size_t>(i)];
    v[i] = SDL_Vertex{{c.x, c.y}, tint, {c.u / float(tw), c.v / float(th)}};
  }
  // Five corners give 0 1 2, 0 2 3 and 0 3 4. The fan covers the shape exactly because a rectangle
  // cut by another stays convex.
  for (int i = 1; i + 1 < p.n; ++i) {  // a fan from the first corner
    index[3 * (i - 1)] = 0;
    index[3 * (i - 1) + 1] = i;
    index[3 * (i - 1) + 2] = i + 1;
  }
  SDL_SetTextureColorMod(t, 255, 255, 255);  // the corners carry the tint
  SDL_SetTextureAlphaMod(t, 255);
  SDL_RenderGeometry(r_, t, v, p.n, index, 3 * (p.n - 2));
}

void SdlDraw::render(World& w) {
  // This mode governs fills, lines and untextured geometry, which would otherwise ignore the alpha
  // given to colour. Textures carry their own mode.
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  const SceneDef* scene = w.assets.scenes.find(w.scene());
  // An unknown scene still gets the world's background colour. A scene that turns the colour off
  // is cleared to black, so nothing of the previous frame stays behind.
  const bool fill = !scene || scene->draw_background_color;
  colour(fill ? w.background_color : 0, 1);
  SDL_RenderClear(r_);

  bool any = false;
  // Views are drawn in list order, so a later one covers an earlier one where they overlap.
  // Skipping those without size also keeps render_view from dividing by zero.
  if (w.views_enabled)
    for (const View& v : w.views)
      if (v.visible && v.w > 0 && v.h > 0 && v.port_w > 0 && v.port_h > 0) {
        render_view(w, v);
        any = true;
      }
  // Also reached when views are on but none of them can be shown.
  if (!any) render_view(w, View{});  // views off: the scene's top-left 640 x 480
  notice(w);
}

void SdlDraw::render_view(World& w, const View& v) {
  // The scale is port size over view size: a view 320 wide in a port 640 wide has kx 2, so a point
  // 10 units inside the view lands 20 pixels inside the port.
  port_ = Port{v.x, v.y, v.port_w / v.w, v.port_h / v.h, v.port_x, v.port_y};
  const SDL_Rect clip{static_cast<int>(std::lround(v.port_x)), static_cast<int>(std::lround(v.port_y)),
                      static_cast<int>(std::lround(v.port_w)), static_cast<int>(std::lround(v.port_h))};
  SDL_RenderSetClipRect(r_, &clip);
  clip_ = ClipRect{float(std::max(clip.x, 0)), float(std::max(clip.y, 0)), float(std::min(clip.x + clip.w, kScreenW)),
                   float(std::min(clip.y + clip.h, kScreenH))};

  // Background layers lead the list and foreground layers close it; the
  // instances' drawing lies between, and the bursts go around it.
  const auto& cmds = w.draw.cmds;
  // Starts one past the end, so a list of backgrounds alone never matches it. For Background,
  // Sprite, Text, Background it becomes 2: the lower bursts go in before index 1 and the upper
  // ones after index 2.
  size_t last_inner = cmds.size();
  for (size_t i = cmds.size(); i-- > 0;)
    if (cmds[i].kind != DrawKind::Background) {
      last_inner = i;
      break;
    }
  bool below_done = false;
  for (size_t i = 0; i < cmds.size(); ++i) {
    if (!below_done && cmds[i].kind != DrawKind::Background) {
      particles(w, false);
      below_done = true;
    }
    command(w, cmds[i], v);
    if (i == last_inner) particles(w, true);
  }
  // Without any instance drawing there is no gap to put the bursts in, so both groups go over all
  // the layers, the lower group first.
  if (!below_done) {
    particles(w, false);
    particles(w, true);
  }
  SDL_RenderSetClipRect(r_, nullptr);
  // Has to be widened together with the renderer's clip, or the notice's text would still be cut
  // to the last view.
  clip_ = ClipRect{0, 0, kScreenW, kScreenH};
}

void SdlDraw::command(World& w, const DrawCmd& c, const View& v) {
  switch (c.kind) {
    case DrawKind::Sprite: sprite(w, c); break;
    case DrawKind::Background: background(w, c, v); break;
    case DrawKind::Text: text(c, w.draw.text_of(c)); break;
    case DrawKind::Rect: {
      colour(c.color, c.alpha);
      // Corners may come in either order; sorting them keeps the size positive once the inclusive
      // pixel is added.
      const double x1 = std::min(c.x, c.x2), x2 = std::max(c.x, c.x2);
      const double y1 = std::min(c.y, c.y2), y2 = std::max(c.y, c.y2);
      // Corners are inclusive like pixels: a rectangle from 0 to 9 covers 10 px.
      SDL_FRect rc{port_.sx(x1), port_.sy(y1), static_cast<float>((x2 - x1 + 1) * port_.kx),
                   static_cast<float>((y2 - y1 + 1) * port_.ky)};
      if (c.outline)
        SDL_RenderDrawRectF(r_, &rc);
      else
        SDL_RenderFillRectF(r_, &rc);
      break;
    }
    case DrawKind::Gradient: {
      const float x1 = port_.sx(std::min(c.x, c.x2)), x2 = port_.sx(std::max(c.x, c.x2) + 1);
      const float y1 = port_.sy(std::min(c.y, c.y2)), y2 = port_.sy(std::max(c.y, c.y2) + 1);
      // color is the top or left end and color2 the bottom or right end. The corners are sorted
      // first, so giving them in reverse does not reverse the colours.
      const SDL_Color a = to_sdl(c.color, c.alpha), b = to_sdl(c.color2, c.alpha);
      // Top-left, top-right, bottom-right, bottom-left.
      const SDL_Color corner[4] = {a, c.vertical ? a : b, b, c.vertical ? b : a};
      const SDL_FPoint at[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
      SDL_Vertex quad[4];
      for (int i = 0; i < 4; ++i) quad[i] = SDL_Vertex{at[i], corner[i], {0, 0}};
      static constexpr int kIndices[6] = {0, 1, 2, 2, 3, 0};
      SDL_RenderGeometry(r_, nullptr, quad, 4, kIndices, 6);
      break;
    }
    case DrawKind::Line:
      colour(c.color, c.alpha);
      SDL_RenderDrawLineF(r_, port_.sx(c.x), port_.sy(c.y), port_.sx(c.x2), port_.sy(c.y2));
      break;
    case DrawKind::Circle: {
      // A circle keeps its radius in x2. With different scales on the two axes it comes out as an
      // ellipse.
      const float rx = static_cast<float>(c.x2 * port_.kx), ry = static_cast<float>(c.x2 * port_.ky);
      if (c.outline) {
        colour(c.color, c.alpha);
        ring(port_.sx(c.x), port_.sy(c.y), rx, ry);
      } else {
        disc(port_.sx(c.x), port_.sy(c.y), rx, ry, to_sdl(c.color, c.alpha));
      }
      break;
    }
  }
}

void SdlDraw::sprite(World& w, const DrawCmd& c) {
  // Leaving before the lookup also avoids building a texture for a sprite that cannot show.
  if (c.xscale == 0 || c.yscale == 0 || c.alpha <= 0) return;
  const SpriteTable& table = w.assets.sprites;
  int flip = SDL_FLIP_NONE;
  if (c.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (c.yscale < 0) flip |= SDL_FLIP_VERTICAL;
  const SdlSprites::Tex& t = sprites_.get(table, c.sprite, flip);  // mirrored sprites have mirrored art
  if (!t.texture) return;
  const SpriteInfo& info = table[c.sprite];
  const int f = frame_of(c.frame, t.frames);
  const SDL_Rect src = t.frame(f);
  // Mirrored sprites turn about their origin, as unmirrored ones do.
  const double ax = std::abs(c.xscale), ay = std::abs(c.yscale);
  // With a negative scale the origin is measured from the opposite edge. For x 100, width 32,
  // xorigin 8 and scale -1, left is 100 - 24 = 76 and the right edge 108, so the origin, 8 in from
  // the right, still falls on 100.
  const double left = c.xscale > 0 ? c.x - info.xorigin * ax : c.x - (info.width - info.xorigin) * ax;
  const double top = c.yscale > 0 ? c.y - info.yorigin * ay : c.y - (info.height - info.yorigin) * ay;
  // The size comes from the sprite table and not from the texture, so art of another resolution
  // fills the same area.
  const SDL_FRect dst{port_.sx(left), port_.sy(top), static_cast<float>(info.width * ax * port_.kx),
                      static_cast<float>(info.height * ay * port_.ky)};
  const SDL_FPoint centre{port_.sx(c.x) - dst.x, port_.sy(c.y) - dst.y};
  // Our angles turn counter-clockwise; the screen's turn clockwise.
  copy(t.texture, src, dst, -c.angle, centre, to_sdl(c.color, c.alpha));
#ifndef NDEBUG
  if (t.placeholder) {  // name the missing art where it stands
    DrawCmd label;
    label.kind = DrawKind::Text;
    label.x = left;
    label.y = top;
    label.font = 1;
    text(label, info.name);
  }
#endif
}

void SdlDraw::background(World& w, const DrawCmd& c, const View& v) {
  const SpriteTable& table = w.assets.sprites;
  const SdlSprites::Tex& t = sprites_.get(table, c.sprite);
  if (!t.texture || c.alpha <= 0) return;
  const SpriteInfo& info = table[c.sprite];
  const double tw = info.width * std::abs(c.xscale), th = info.height * std::abs(c.yscale);
  // The loops below step by tw and th, so a tile of zero size would never reach the end.
  if (tw <= 0 || th <= 0) return;
  const SDL_Rect src{0, 0, t.frame_w, t.frame_h};
  const SDL_Color col = to_sdl(c.color, c.alpha);
  // Tiles start at the layer's position and repeat across the view; tiles
  // under one pixel are drawn once so a broken layer cannot stall the frame.
  const bool th_on = c.tile_h && tw >= 1, tv_on = c.tile_v && th >= 1;
  // Moves by whole tiles to the last tile edge at or before the view's left side: with c.x 10, tw
  // 100 and v.x 250, floor(2.4) is 2 and x0 is 210.
  const double x0 = th_on ? c.x + std::floor((v.x - c.x) / tw) * tw : c.x;
  const double y0 = tv_on ? c.y + std::floor((v.y - c.y) / th) * th : c.y;
  // An axis that does not tile ends half a tile after its start, so its loop runs exactly once.
  const double x_end = th_on ? v.x + v.w : x0 + tw / 2, y_end = tv_on ? v.y + v.h : y0 + th / 2;
  for (double y = y0; y < y_end; y += th)
    for (double x = x0; x < x_end; x += tw) {
      // Whole-pixel edges so neighbouring tiles leave no seams.
      const float l = std::floor(port_.sx(x)), tp = std::floor(port_.sy(y));
      // Sizes are differences of floored edges, so one tile ends where the next begins: tiles 10.5
      // pixels wide from 0 have edges at 0, 10 and 21, and widths of 10 and 11.
      const SDL_FRect dst{l, tp, std::floor(port_.sx(x + tw)) - l, std::floor(port_.sy(y + th)) - tp};
      copy(t.texture, src, dst, 0, {}, col);
    }
}

void SdlDraw::text(const DrawCmd& c, std::string_view all) {
  if (all.empty() || c.alpha <= 0) return;
  lines_.clear();
  // Empty lines are kept, also the one after a trailing newline, so blank lines still take up
  // height.
  for (size_t start = 0;;) {
    size_t nl = all.find('\n', start);
    lines_.push_back(all.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  const double lh = text_.line_height(c.font);
  const double total = lh * static_cast<double>(lines_.size());
  // y is the top of the whole block: three lines of 20 centred on 100 start at 70.
  double y = c.y - (c.valign == VAlign::Middle ? total / 2 : c.valign == VAlign::Bottom ? total : 0);
  for (std::string_view s : lines_) {
    SdlText::Line l = text_.line(c.font, s);
    // An empty line has no texture, but y still moves on so the lines after it keep their places.
    if (l.texture) {
      const double x = c.x - (c.halign == HAlign::Centre ? l.w / 2.0 : c.halign == HAlign::Right ? l.w : 0);
      const SDL_FRect dst{std::round(port_.sx(x)), std::round(port_.sy(y)), static_cast<float>(l.w * port_.kx),
                          static_cast<float>(l.h * port_.ky)};
      copy(l.texture, SDL_Rect{0, 0, l.w, l.h}, dst, 0, {}, to_sdl(c.color, c.alpha));
    }
    y += lh;
  }
}

void SdlDraw::disc(float x, float y, float rx, float ry, SDL_Color col) {
  // Written as a negated comparison so that a NaN radius is turned away too.
  if (!(rx > 0) || !(ry > 0) || col.a == 0) return;
  // Capping before rounding keeps a huge radius from overflowing the int. Above the cap, the copy
  // stretches the largest texture to the true size.
  const auto whole = [](float r) { return static_cast<int>(std::lround(std::min(r, float(SdlShapes::kMaxDiscRadius)))); };
  SDL_Texture* t = shapes_.disc(whole(rx), whole(ry));
  int tw = 0, th = 0;
  if (!t || SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0) return;
  copy(t, SDL_Rect{0, 0, tw, th}, SDL_FRect{x - rx, y - ry, 2 * rx, 2 * ry}, 0, {}, col);
}

// Uses the renderer's current draw colour, so colour must be called first; disc takes its colour
// as an argument because it tints a texture.
void SdlDraw::ring(float x, float y, float rx, float ry) {
  if (!(rx > 0) || !(ry > 0)) return;
  // Larger rings get more sides: a radius of 20 gives 30, and from about 43 up the count stays at
  // 64. shapes_.ring raises counts that are too small.
  const int sides = static_cast<int>(std::min(std::max(rx, ry) * 1.5f, float(SdlShapes::kMaxRingSides)));
  points_.clear();
  for (const SDL_FPoint& p : shapes_.ring(sides)) points_.push_back(SDL_FPoint{x + rx * p.x, y + ry * p.y});
  SDL_RenderDrawLinesF(r_, points_.data(), static_cast<int>(points_.size()));
}

void SdlDraw::particles(World& w, bool above) {
  for (const ParticleBurst& b : w.particles.bursts) {
    if (b.above != above) continue;
    bits_.clear();
    burst_shapes(b, bits_);
    for (const ParticleShape& s : bits_) {
      const float x = port_.sx(s.x), y = port_.sy(s.y);
      switch (s.kind) {
        case ParticleShape::Kind::Disc:
          disc(x, y, float(s.r * port_.kx), float(s.r * port_.ky), to_sdl(s.color, s.alpha));
          break;
        case ParticleShape::Kind::Ring:
          colour(s.color, s.alpha);
          // A negative ry marks a round ring, which uses r on both axes.
          ring(x, y, float(s.r * port_.kx), float((s.ry < 0 ? s.r : s.ry) * port_.ky));
          break;
        case ParticleShape::Kind::Line:
          colour(s.color, s.alpha);
          SDL_RenderDrawLineF(r_, x, y, port_.sx(s.x2), port_.sy(s.y2));
          break;
      }
    }
  }
}

void SdlDraw::notice(World& w) {
  if (w.notice.empty() || w.frame >= w.notice_until) return;
  // text maps positions through port_, which still holds the last view's offset and scale.
  port_ = Port{};  // screen pixels
  DrawCmd t;
  t.kind = DrawKind::Text;
  t.font = 2;
  t.color = 0xFFFFFF;
  t.halign = HAlign::Centre;
  t.valign = VAlign::Bottom;
  // Counts lines the way text splits them. Two lines of height 20 make a bar 52 high, with 6
  // pixels of padding above and below the text.
  const double lines = 1 + static_cast<double>(std::count(w.notice.begin(), w.notice.end(), '\n'));
  const double h = lines * text_.line_height(t.font) + 12;
  colour(0, 0.75);
  const SDL_FRect bar{0, static_cast<float>(480 - h), 640, static_cast<float>(h)};
  SDL_RenderFillRectF(r_, &bar);
  t.x = 320;
  t.y = 480 - 6;
  text(t, w.notice);
}

}  // namespace veldra
