#pragma once
// Text by font number (the font table) as cached textures: each line of a
// text is rendered once in white and tinted when drawn; lines unused for a
// while are let go, so changing texts (a score) never pile up.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace veldra {

class SdlText {
 public:
  SdlText() = default;
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;
  ~SdlText();

  // Opens the faces of the font table from `font_dir` or the system's
  // DejaVu folder; false with `error` when no face at all could be opened.
  bool open(SDL_Renderer* renderer, const std::string& font_dir, std::string& error);

  struct Line {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  // One line of text in a font; nullptr texture for an empty line or no font.
  Line line(int font, std::string_view text);
  int line_height(int font);
  // Call once a frame: lets go of lines not drawn for a while.
  void end_frame();

 private:
  TTF_Font* face(int font);
  struct Entry {
    Line line;
    long long last_used = 0;
  };
  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<int, TTF_Font*> faces_;  // by font number
  TTF_Font* fallback_ = nullptr;
  std::unordered_map<std::string, Entry> cache_;
  std::string key_;  // reused lookup key
  long long frame_ = 0;
  bool ttf_started_ = false;
};

}  // namespace veldra
