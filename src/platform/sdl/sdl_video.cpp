/*
 * Opens a window with a renderer and a 640 x 480 frame texture, and shows that texture scaled
 * between black bars. After a successful open, a frame runs begin_frame, the caller's drawing,
 * then present, which moves the render target from the texture to the window. save_png reads the
 * same texture, so a screenshot has neither bars nor window scaling.
 */
#include "platform/sdl/sdl_video.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/quote_text.hpp"

namespace veldra {

namespace {

constexpr int kScreenW = 640, kScreenH = 480;

// The window icon, drawn from code: a red shield with a silver blade.
std::array<uint32_t, 32 * 32> icon_pixels() {
  // Pixels are packed as 0xRRGGBBAA to match the surface format in set_icon; those left at 0 are
  // transparent.
  std::array<uint32_t, 32 * 32> px{};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The centre lies between columns 15 and 16, so dx runs from 0.5 to 15.5 and the halves
      // mirror. At y = 10, half is 13: columns 3 to 28 are shield, with two columns of rim on each
      // side.
      const double dx = std::abs(x - 15.5);
      // Shield: straight sides down to the middle, then curving to a point.
      const double half = y < 16 ? 13 : 13 * std::sqrt(std::max(0.0, 1 - std::pow((y - 16) / 15.0, 2)));
      uint32_t c = 0;
      if (y >= 2 && dx <= half) c = dx >= half - 1.5 || y < 4 ? 0xE0B040FF : 0x8C1010FF;  // gold rim, red field
      if (dx < 1.2 && y >= 5 && y <= 26) c = 0xE8E8F0FF;                                    // blade
      if (y == 10 && dx < 6) c = 0xE0B040FF;                                                // cross guard
      px[static_cast<size_t>(y * 32 + x)] = c;
    }
  return px;
}

}  // namespace

// The texture goes first: destroying the renderer frees its textures and would leave frame_
// dangling. The null tests cover an open that failed half-way.
SdlVideo::~SdlVideo() {
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlVideo::open(int scale, bool fullscreen, std::string& error) {
  // SDL reads this hint when a texture is created, so it must be set before frame_ is made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // pixel art stays crisp
  if (scale <= 0) {  // the largest whole scale whose window fits the display
    SDL_Rect usable{0, 0, kScreenW, kScreenH};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, kScreenW, kScreenH};
    // A usable area of 1920 x 1040 gives min(3, 2) = 2, a 1280 x 960 window. A display below 640 x
    // 480 gives 0, raised to 1.
    scale = std::max(1, std::min(usable.w / kScreenW, usable.h / kScreenH));
  }
  window_ = SDL_CreateWindow("The Lands of Veldra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW * scale,
                             kScreenH * scale, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kScreenW / 2, kScreenH / 2);
  set_icon();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                  SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // Read from the renderer obtained, not the flags asked for, since a fallback may lack vsync.
  vsync_ = info.flags & SDL_RENDERER_PRESENTVSYNC;
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, kScreenW, kScreenH);
  if (!frame_) {
    error = std::string("the renderer cannot draw into a frame texture: ") + SDL_GetError();
    return false;
  }
  if (fullscreen) set_fullscreen(true);
  return true;
}

void SdlVideo::set_icon() {
  // Static because the surface borrows this buffer rather than copying it.
  static std::array<uint32_t, 32 * 32> pixels = icon_pixels();
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 32, 32, 32, 32 * 4, SDL_PIXELFORMAT_RGBA8888)) {
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
  }
}

void SdlVideo::begin_frame() { SDL_SetRenderTarget(renderer_, frame_); }

Letterbox SdlVideo::letterbox() const {
  int w = kScreenW, h = kScreenH;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return fit_letterbox(w, h);
}

void SdlVideo::present() {
  SDL_SetRenderTarget(renderer_, nullptr);
  int ow = kScreenW, oh = kScreenH;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const Letterbox box = fit_letterbox(ow, oh);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The back buffer's content is undefined after a present, so without this the bars could show
  // leftovers.
  SDL_RenderClear(renderer_);
  const SDL_Rect dst{box.x, box.y, box.w, box.h};
  SDL_RenderCopy(renderer_, frame_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
  // Without vsync, do not spin: at most about 120 presents a second.
  if (!vsync_) {
    const Uint64 freq = SDL_GetPerformanceFrequency(), min_gap = freq / 120;
    const Uint64 now = SDL_GetPerformanceCounter();
    // With 10,000,000 ticks a second, min_gap is 83,333; 30,000 ticks after the last present,
    // 53,333 remain and the delay is 5 ms. The first present never waits.
    if (last_present_ && now - last_present_ < min_gap)
      SDL_Delay(static_cast<Uint32>((min_gap - (now - last_present_)) * 1000 / freq));
    last_present_ = SDL_GetPerformanceCounter();
  }
}

bool SdlVideo::save_png(const std::string& path, std::string& error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    error = std::string("screenshot: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderTarget(renderer_, frame_);
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
  // The target is left on the window, so begin_frame must run before more drawing into the frame.
  SDL_SetRenderTarget(renderer_, nullptr);
  if (!ok) {
    error = std::string("screenshot: cannot read the frame: ") + SDL_GetError();
  } else {
    // The frame is opaque; make sure no stray alpha leaks into the file.
    auto* p = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) p[y * s->pitch + x * 4 + 3] = 255;
    // PNG as a rule; a .bmp name gets an uncompressed picture that simple tools can read.
    const bool bmp = path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".bmp") == 0;
    ok = (bmp ? SDL_SaveBMP(s, path.c_str()) : IMG_SavePNG(s, path.c_str())) == 0;
    if (!ok) error = "screenshot: cannot write " + quote_text(path) + ": " + quote_text(SDL_GetError());
  }
  SDL_FreeSurface(s);
  return ok;
}

void SdlVideo::set_fullscreen(bool on) {
  if (!window_) return;
  // fullscreen_ follows only a switch that SDL reports as done.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

}  // namespace veldra
