#pragma once
// Renders a world's frame, 640 x 480, into the renderer's current target:
// the background colour, then for each shown view its part of the draw list
// with the particle bursts below and above the instances, then the notice.
// Every image goes through one copy that cuts it to the visible area first.
#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/world.hpp"
#include "platform/draw_clip.hpp"
#include "platform/particle_shapes.hpp"
#include "platform/sdl/sdl_shapes.hpp"
#include "platform/sdl/sdl_sprites.hpp"
#include "platform/sdl/sdl_text.hpp"

namespace veldra {

class SdlDraw {
 public:
  SdlDraw(SDL_Renderer* renderer, SpriteKit& kit, SdlText& text)
      : r_(renderer), sprites_(renderer, kit), shapes_(renderer), text_(text) {}

  void render(World& w);
  // Sprites with no art that were drawn for the first time (as magenta boxes).
  std::vector<std::string> take_missing_art() { return sprites_.take_missing(); }

 private:
  // Scene to screen for the view being drawn.
  struct Port {
    double vx = 0, vy = 0, kx = 1, ky = 1, px = 0, py = 0;
    float sx(double x) const { return static_cast<float>(px + (x - vx) * kx); }
    float sy(double y) const { return static_cast<float>(py + (y - vy) * ky); }
  };
  void render_view(World& w, const View& v);
  void command(World& w, const DrawCmd& c, const View& v);
  void sprite(World& w, const DrawCmd& c);
  void background(World& w, const DrawCmd& c, const View& v);
  void text(const DrawCmd& c, std::string_view s);
  void particles(World& w, bool above);
  void notice(World& w);
  void colour(int bgr, double alpha);
  // `src` of `t` into `dst`, turned `degrees` clockwise about `centre` (from dst's corner), tinted.
  void copy(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_FPoint centre,
            SDL_Color tint);
  // The copy itself, cut to the visible area (`copy` settles the blend mode).
  void cut_and_copy(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_FPoint centre,
                    SDL_Color tint);
  void disc(float x, float y, float rx, float ry, SDL_Color c);
  void ring(float x, float y, float rx, float ry);

  SDL_Renderer* r_;
  SdlSprites sprites_;
  SdlShapes shapes_;
  SdlText& text_;
  Port port_;
  ClipRect clip_{0, 0, 640, 480};  // the visible part of the view being drawn, in screen pixels
  std::vector<ParticleShape> bits_;  // reused every frame
  std::vector<SDL_FPoint> points_;
  std::vector<std::string_view> lines_;
};

}  // namespace veldra
