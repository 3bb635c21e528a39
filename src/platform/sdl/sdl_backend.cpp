#include "platform/sdl/sdl_backend.hpp"

#include <SDL.h>

#include "app/game.hpp"

namespace veldra {

namespace {
// A plain window that draws the draw list as coloured boxes.
class SdlBackend : public Backend {
 public:
  bool open(std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
      error = std::string("cannot start the display: ") + SDL_GetError();
      return false;
    }
    window_ = SDL_CreateWindow("The Lands of Veldra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
      error = std::string("cannot open the window: ") + SDL_GetError();
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    SDL_RenderSetLogicalSize(renderer_, 640, 480);
    return renderer_ != nullptr;
  }
  ~SdlBackend() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  bool poll(Input& input) override {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) return false;
    const Uint8* k = SDL_GetKeyboardState(nullptr);
    PadState& pad = input.pad[0];
    pad.connected = true;
    pad.left = k[SDL_SCANCODE_LEFT];
    pad.right = k[SDL_SCANCODE_RIGHT];
    pad.up = k[SDL_SCANCODE_UP];
    pad.down = k[SDL_SCANCODE_DOWN];
    pad.button[1] = k[SDL_SCANCODE_Z];
    pad.button[2] = k[SDL_SCANCODE_X];
    pad.button[3] = k[SDL_SCANCODE_C];
    pad.stick_click = k[SDL_SCANCODE_RETURN];
    input.keys.held[static_cast<size_t>(Key::Escape)] = k[SDL_SCANCODE_ESCAPE];
    return true;
  }
  void play_sounds(const SoundLog&) override {}
  void present(World& w) override {
    SDL_SetRenderDrawColor(renderer_, 20, 20, 40, 255);
    SDL_RenderClear(renderer_);
    double vx = w.views_enabled ? w.views[0].x : 0, vy = w.views_enabled ? w.views[0].y : 0;
    for (const DrawCmd& c : w.draw.cmds) {
      if (c.kind != DrawKind::Sprite || !w.assets.sprites.valid(c.sprite)) continue;
      const SpriteInfo& s = w.assets.sprites[c.sprite];
      SDL_FRect r{static_cast<float>(c.x - s.xorigin * c.xscale - vx), static_cast<float>(c.y - s.yorigin * c.yscale - vy),
                  static_cast<float>(s.width * c.xscale), static_cast<float>(s.height * c.yscale)};
      SDL_SetRenderDrawColor(renderer_, c.color & 255, (c.color >> 8) & 255, (c.color >> 16) & 255, 255);
      SDL_RenderFillRectF(renderer_, &r);
    }
    SDL_RenderPresent(renderer_);
  }
  bool screenshot(World&, const std::string&, std::string& error) override {
    error = "screenshots are not available yet";
    return false;
  }
  double seconds() override { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};
}  // namespace

std::unique_ptr<Backend> make_sdl_backend(Game&, const Options&, std::string& error) {
  auto b = std::make_unique<SdlBackend>();
  if (!b->open(error)) return nullptr;
  return b;
}

}  // namespace veldra
