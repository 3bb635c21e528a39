/*
 * Builds sprite textures on demand, keeps them until the object is destroyed, and decodes PNG
 * files into pixels. get finds the slot for a sprite and flip and has make fill it once; make lays
 * out the frames, uploads them and chooses the blend mode. Pixels are 32-bit words with alpha in
 * the low byte, both as decode_png delivers them and as make reads them.
 */
#include "platform/sdl/sdl_sprites.hpp"

#include <SDL_image.h>

#include <algorithm>

namespace veldra {

SdlSprites::~SdlSprites() {
  for (Tex& t : by_id_)
    if (t.texture) SDL_DestroyTexture(t.texture);
}

const SdlSprites::Tex& SdlSprites::get(const SpriteTable& table, SpriteId id, int flip) {
  static const Tex kNone;
  if (!table.valid(id)) return kNone;
  flip &= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
  // The flip bits pick one of four slots: none 0, horizontal 1, vertical 2, both 3. Sprite 5
  // flipped vertically is slot 22.
  const size_t i = static_cast<size_t>(id) * kFlips + static_cast<size_t>(flip);
  if (by_id_.size() <= i) {
    // Resizing moves the entries, so a reference from an earlier get must not be held across a
    // call that grows the table.
    by_id_.resize(table.size() * kFlips);
    made_.resize(table.size() * kFlips);
  }
  // Kept apart from the texture pointer, so a sprite whose texture could not be made is not tried
  // again on every draw.
  if (!made_[i]) {
    by_id_[i] = make(table[id], flip);
    made_[i] = true;
  }
  return by_id_[i];
}

SdlSprites::Tex SdlSprites::make(const SpriteInfo& info, int flip) {
  Tex t;
  // The kit gives the recipe's pixels, or an artist's PNG that replaces them.
  const SpriteImage* img = kit_.image(info.name);
  if (!img) {
    img = &kit_.placeholder(info.name, info.width, info.height);
    t.placeholder = true;
    if (flip == SDL_FLIP_NONE) missing_.push_back(info.name);  // told once, however it is drawn
  }
  // An image with fewer pixels than its stride and height call for is not read; the result then
  // has no texture, and SdlDraw skips it.
  if (!img->rgba.empty() && img->rgba.size() >= size_t(img->stride()) * size_t(img->height)) {
    t.frames = std::max(1, img->frames);
    t.frame_w = std::max(1, img->width);
    t.frame_h = std::max(1, img->height);
    // A strip wider than the renderer allows wraps into rows of frames.
    SDL_RendererInfo ri{};
    SDL_GetRendererInfo(renderer_, &ri);
    const int max_w = ri.max_texture_width > 0 ? ri.max_texture_width : 1 << 30;
    // As many whole frames as fit in a row: 50 frames of width 100 under a limit of 2048 give 20
    // columns and, rounded up, 3 rows.
    t.columns = std::clamp(max_w / t.frame_w, 1, t.frames);
    const int rows = (t.frames + t.columns - 1) / t.columns;
    const int tex_w = t.columns * t.frame_w, tex_h = rows * t.frame_h;
    const uint32_t* pixels = img->rgba.data();
    std::vector<uint32_t> grid;
    if (rows > 1 || flip != SDL_FLIP_NONE) {
      grid.assign(static_cast<size_t>(tex_w) * static_cast<size_t>(tex_h), 0);
      for (int f = 0; f < t.frames; ++f)
        for (int y = 0; y < t.frame_h; ++y) {
          const int from_y = flip & SDL_FLIP_VERTICAL ? t.frame_h - 1 - y : y;
          const uint32_t* from = pixels + static_cast<size_t>(from_y) * img->stride() + static_cast<size_t>(f) * t.frame_w;
          uint32_t* to = grid.data() + static_cast<size_t>((f / t.columns) * t.frame_h + y) * tex_w +
                         static_cast<size_t>(f % t.columns) * t.frame_w;
          if (flip & SDL_FLIP_HORIZONTAL)
            std::reverse_copy(from, from + t.frame_w, to);
          else
            std::copy(from, from + t.frame_w, to);
        }
      pixels = grid.data();
    }
    // 0xRRGGBBAA words are SDL's RGBA8888.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), tex_w, tex_h, 32, tex_w * 4,
                                                        SDL_PIXELFORMAT_RGBA8888);
    if (s) {
      t.texture = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
    }
    // Art with no see-through pixel is copied rather than blended: the same
    // picture, which a software renderer stretches several times faster.
    const auto see_through = [](uint32_t px) { return (px & 0xFFu) != 0xFFu; };
    // The scan reads the source pixels and not the grid, whose unused cells in the last row are
    // zero and would make solid art look see-through.
    const auto end = img->rgba.begin() + static_cast<long>(img->stride()) * img->height;
    if (t.texture)
      SDL_SetTextureBlendMode(t.texture, std::any_of(img->rgba.begin(), end, see_through) ? SDL_BLENDMODE_BLEND
                                                                                         : SDL_BLENDMODE_NONE);
  }
  return t;
}

bool decode_png(const std::string& path, int& width, int& height, std::vector<uint32_t>& rgba) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return false;
  constexpr int kMaxSide = 4096;  // art files are outside input: refuse absurd sizes
  if (s->w <= 0 || s->h <= 0 || s->w > kMaxSide || s->h > kMaxSide) {
    SDL_FreeSurface(s);
    return false;
  }
  // The outputs are first touched here, so a failed decode leaves them as they were.
  width = s->w;
  height = s->h;
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  SDL_LockSurface(s);
  for (int y = 0; y < height; ++y) {
    // Rows lie pitch bytes apart, which can be more than width * 4, so they are copied one by one.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    std::copy(row, row + width, rgba.begin() + static_cast<long>(y) * width);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

}  // namespace veldra
