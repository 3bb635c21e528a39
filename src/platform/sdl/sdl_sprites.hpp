#pragma once
// Sprites as textures, made on first use and kept: the sprite kit's pixels
// (a PNG override from assets/art/png/ when the kit has one), else a magenta
// box. Frames sit side by side in one texture. A sprite drawn mirrored gets
// a mirrored copy (each frame turned over in its place), made on first use,
// so the renderer never mirrors at draw time. Art with no see-through pixel
// has blending off (SDL_BLENDMODE_NONE) until it is drawn see-through.
#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/sprite_kit.hpp"
#include "engine/sprites.hpp"

namespace veldra {

class SdlSprites {
 public:
  SdlSprites(SDL_Renderer* renderer, SpriteKit& kit) : renderer_(renderer), kit_(kit) {}
  SdlSprites(const SdlSprites&) = delete;
  SdlSprites& operator=(const SdlSprites&) = delete;
  ~SdlSprites();

  struct Tex {
    SDL_Texture* texture = nullptr;
    int frame_w = 0, frame_h = 0, frames = 1;  // in texture pixels
    int columns = 1;                           // frames per row (long strips wrap into rows)
    SDL_Rect frame(int f) const { return {(f % columns) * frame_w, (f / columns) * frame_h, frame_w, frame_h}; }
    bool placeholder = false;                  // no art: drawn as a magenta box
  };
  // The texture of a sprite of the table; `flip` is SDL_FLIP_HORIZONTAL and/or SDL_FLIP_VERTICAL.
  const Tex& get(const SpriteTable& table, SpriteId id, int flip = SDL_FLIP_NONE);
  // Sprites first drawn as placeholders since the last call, each named once.
  std::vector<std::string> take_missing() { return std::exchange(missing_, {}); }

 private:
  Tex make(const SpriteInfo& info, int flip);
  SDL_Renderer* renderer_;
  SpriteKit& kit_;
  static constexpr size_t kFlips = 4;
  std::vector<Tex> by_id_;  // kFlips a sprite, by flip
  std::vector<bool> made_;
  std::vector<std::string> missing_;
};

// The kit's PNG decoder: a PNG file as 0xRRGGBBAA pixels.
bool decode_png(const std::string& path, int& width, int& height, std::vector<uint32_t>& rgba);

}  // namespace veldra
