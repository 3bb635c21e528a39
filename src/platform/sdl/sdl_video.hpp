#pragma once
// The window: 640 x 480 logical, drawn into a frame texture of that size and
// shown at the largest whole-number scale with black bars. Resizable,
// fullscreen on F11 or Alt+Enter, vsync where the display has it.
#include <SDL.h>

#include <string>

#include "platform/letterbox.hpp"

namespace veldra {

class SdlVideo {
 public:
  SdlVideo() = default;
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();

  // scale 0 = the largest that fits the display. Unpaced, presents neither
  // wait for the display nor keep to its rate (for benchmarks).
  bool open(int scale, bool fullscreen, bool paced, std::string& error);
  SDL_Renderer* renderer() const { return renderer_; }
  // Makes the frame texture the drawing target.
  void begin_frame();
  // Shows the frame texture in the window, at most once a refresh of the display.
  void present();
  // Waits as a present would, showing nothing new.
  void wait_for_display();
  bool save_png(const std::string& path, std::string& error);
  void set_fullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  Letterbox letterbox() const;

 private:
  void set_icon();
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  bool fullscreen_ = false;
  bool vsync_ = false;
  bool paced_ = true;
  Uint64 last_present_ = 0;
};

}  // namespace veldra
