/*
 * Computes the corners of the rings up front and builds a disc texture the first time its pair of
 * radii is asked for. Both are then served from fixed arrays, and the disc textures belong to this
 * object until it is destroyed.
 */
#include "platform/sdl/sdl_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace veldra {

SdlShapes::SdlShapes(SDL_Renderer* renderer) : renderer_(renderer) {
  for (int n = kMinRingSides; n <= kMaxRingSides; ++n)
    for (int i = 0; i <= n; ++i) {
      const double a = 2 * std::numbers::pi * i / n;
      rings_[static_cast<size_t>(n)][static_cast<size_t>(i)] = {float(std::cos(a)), float(std::sin(a))};
    }
}

SdlShapes::~SdlShapes() {
  for (SDL_Texture* t : discs_)
    if (t) SDL_DestroyTexture(t);
}

SDL_Texture* SdlShapes::disc(int rx, int ry) {
  rx = std::clamp(rx, 1, kMaxDiscRadius);
  ry = std::clamp(ry, 1, kMaxDiscRadius);
  // A reference, so the assignment below fills the slot itself. Radii 1, 1 map to index 0 and 64,
  // 64 to 4095. If the texture cannot be made the slot stays null and the next call tries again.
  SDL_Texture*& t = discs_[static_cast<size_t>((rx - 1) * kMaxDiscRadius + ry - 1)];
  if (t) return t;
  const int w = 2 * rx, h = 2 * ry;
  std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A pixel belongs to the disc when its centre does.
      const double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
      if (dx * dx + dy * dy <= 1) px[static_cast<size_t>(y * w + x)] = 0xFFFFFFFFu;
    }
  // The surface borrows px without copying it, so it must be freed before px goes out of scope.
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA8888)) {
    t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
  }
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

std::span<const SDL_FPoint> SdlShapes::ring(int sides) const {
  sides = std::clamp(sides, kMinRingSides, kMaxRingSides);
  return {rings_[static_cast<size_t>(sides)].data(), static_cast<size_t>(sides) + 1};
}

}  // namespace veldra
