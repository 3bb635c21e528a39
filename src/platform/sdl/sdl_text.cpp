/*
 * Opens the fonts and turns single lines of text into white textures, cached by font and text.
 * open comes first, since it sets the renderer, fills faces_ and picks fallback_. line stamps the
 * entry it returns with frame_, and end_frame advances that counter and drops entries left unused
 * too long, so a returned texture belongs to the cache and is not for callers to destroy.
 */
#include "platform/sdl/sdl_text.hpp"

#include <filesystem>

#include "platform/font_table.hpp"

namespace veldra {

namespace {
constexpr long long kKeepUnusedFrames = 90;  // about three seconds at 30 frames a second
}

SdlText::~SdlText() {
  for (auto& [key, e] : cache_)
    if (e.line.texture) SDL_DestroyTexture(e.line.texture);
  // Several font numbers can share one face, and closing it twice would free it twice.
  std::vector<TTF_Font*> closed;
  for (auto& [n, f] : faces_) {
    bool seen = false;
    for (TTF_Font* c : closed) seen |= c == f;
    if (!seen && f) {
      TTF_CloseFont(f);
      closed.push_back(f);
    }
  }
  if (ttf_started_) TTF_Quit();
}

bool SdlText::open(SDL_Renderer* renderer, const std::string& font_dir, std::string& error) {
  renderer_ = renderer;
  if (TTF_Init() != 0) {
    error = std::string("cannot start the text renderer: ") + TTF_GetError();
    return false;
  }
  ttf_started_ = true;
  namespace fs = std::filesystem;
  std::unordered_map<std::string, TTF_Font*> opened;  // file and size -> face, shared between numbers
  for (const FontRow& row : kFontTable) {
    std::string key = std::string(row.file) + "@" + std::to_string(row.size);
    TTF_Font* f = nullptr;
    if (auto it = opened.find(key); it != opened.end()) {
      f = it->second;
    } else {
      for (const fs::path& dir : {fs::path(font_dir), fs::path(kSystemFontFolder)}) {
        std::error_code ec;
        fs::path file = dir / row.file;
        if (dir.empty() || !fs::is_regular_file(file, ec)) continue;
        if ((f = TTF_OpenFont(file.string().c_str(), row.size))) break;
      }
      // A failure is stored as null too, so later rows with the same file and size do not search
      // again; face then uses fallback_.
      opened[key] = f;
    }
    faces_[row.number] = f;
    if (f && !fallback_) fallback_ = f;
  }
  if (!fallback_) {
    error = "no font found in " + font_dir + " or " + std::string(kSystemFontFolder) + " (install fonts-dejavu-core)";
    return false;
  }
  return true;
}

TTF_Font* SdlText::face(int font) {
  auto it = faces_.find(font_row(font).number);
  return it != faces_.end() && it->second ? it->second : fallback_;
}

int SdlText::line_height(int font) {
  TTF_Font* f = face(font);
  return f ? TTF_FontLineSkip(f) : 0;
}

SdlText::Line SdlText::line(int font, std::string_view text) {
  TTF_Font* f = face(font);
  if (!f || text.empty()) return {};
  key_.assign(std::to_string(font_row(font).number));
  // Without a separator, font 1 with text 23 and font 12 with text 3 would both have the key 123.
  key_.push_back('\x1f');
  key_.append(text);
  if (auto it = cache_.find(key_); it != cache_.end()) {
    it->second.last_used = frame_;
    return it->second.line;
  }
  Entry e;
  e.last_used = frame_;
  std::string s(text);
  if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255})) {
    e.line.texture = SDL_CreateTextureFromSurface(renderer_, surf);
    e.line.w = surf->w;
    e.line.h = surf->h;
    SDL_FreeSurface(surf);
    if (e.line.texture) SDL_SetTextureBlendMode(e.line.texture, SDL_BLENDMODE_BLEND);
  }
  // A line that failed to render is cached as well, so it is not tried again until it is swept
  // out.
  cache_.emplace(key_, e);
  return e.line;
}

void SdlText::end_frame() {
  ++frame_;
  // With a sweep every 30th frame, an unused line goes 91 to 120 frames after its last use.
  if (frame_ % 30) return;  // sweep now and then
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.last_used > kKeepUnusedFrames) {
      if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace veldra
