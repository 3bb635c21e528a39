#pragma once
// The sprite kit: sprite recipes (JSON files in assets/art/) rendered to
// RGBA pixels in plain C++, plus the metadata the engine needs. The game
// builds one kit and the SDL layer turns its images into textures, so what
// is drawn always has the sizes the engine collides with. PNG overrides in
// assets/art/png/ replace a recipe's pixels, decoded by the decoder the SDL
// layer provides; without one their sizes alone are read.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprites.hpp"

namespace veldra {


struct SpriteImage {
  std::string name;
  int width = 16, height = 16, frames = 1;
  double xorigin = 0, yorigin = 0;
  // Frames side by side: (width * frames) x height pixels, 0xRRGGBBAA.
  std::vector<uint32_t> rgba;
  // nullptr outside the image.
  const uint32_t* pixel(int frame, int x, int y) const;
  int stride() const { return width * frames; }
};

// Decodes a PNG file into 0xRRGGBBAA pixels (the SDL layer provides one).
using PngDecoder = std::function<bool(const std::string& path, int& width, int& height, std::vector<uint32_t>& rgba)>;

class SpriteKit {
 public:
  SpriteKit();
  ~SpriteKit();
  SpriteKit(SpriteKit&&) noexcept;
  SpriteKit& operator=(SpriteKit&&) noexcept;

  // With a decoder set before load(), PNG overrides replace the recipe's
  // pixels (a strip of the recipe's frames, or one frame for a new sprite).
  // Each override is checked from its header first (size, at most
  // kMaxSpriteSide on a side, the recipe's strip size) and only then decoded;
  // a refused one is a message naming the file and why.
  void set_png_decoder(PngDecoder decoder);
  // Reads every recipe file (*.json) in art_dir; a bad file or sprite is a
  // message naming it, the other sprites still load. Also notes which
  // sprites have a PNG override in art_dir/png.
  void load(const std::string& art_dir, std::vector<std::string>& problems);
  // Adds recipes from JSON text (one recipe file's contents); for tests and load().
  void add_recipes(std::string_view json_text, const std::string& source, std::vector<std::string>& problems);

  // Metadata for the engine (size, origin, collision box, frames).
  void fill_table(SpriteTable& table) const;

  // Pixels, rendered on first use; nullptr for an unknown name.
  const SpriteImage* image(std::string_view name) const;
  // A magenta box for a sprite with no recipe (16 x 16, or the table's size).
  const SpriteImage& placeholder(std::string_view name, int width = 16, int height = 16);
  // Names that have art_dir/png/<name>.png, taken or refused.
  std::vector<std::string> png_overrides() const;
  std::string png_path(std::string_view name) const;  // "" when none

  bool has(std::string_view name) const;
  std::vector<std::string> names() const;
  size_t size() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace veldra
