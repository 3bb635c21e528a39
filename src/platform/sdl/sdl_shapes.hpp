#pragma once
// Shapes that never change, made once and kept: discs as white textures by
// whole-pixel radius (tinted when drawn), and the corners of rings by how
// many sides they have. Drawing a coin or a spark then costs one copy and no
// trigonometry.
#include <SDL.h>

#include <array>
#include <span>

namespace veldra {

class SdlShapes {
 public:
  static constexpr int kMaxDiscRadius = 64;  // larger discs stretch this one
  static constexpr int kMinRingSides = 12, kMaxRingSides = 64;

  explicit SdlShapes(SDL_Renderer* renderer);
  SdlShapes(const SdlShapes&) = delete;
  SdlShapes& operator=(const SdlShapes&) = delete;
  ~SdlShapes();

  // A white disc filling a (2 rx) x (2 ry) texture; radii are clamped to 1 .. kMaxDiscRadius.
  SDL_Texture* disc(int rx, int ry);
  // The sides + 1 corners (the first repeated last) of a unit circle of that many sides.
  std::span<const SDL_FPoint> ring(int sides) const;

 private:
  SDL_Renderer* renderer_;
  std::array<SDL_Texture*, kMaxDiscRadius * kMaxDiscRadius> discs_{};
  std::array<std::array<SDL_FPoint, kMaxRingSides + 1>, kMaxRingSides + 1> rings_{};
};

}  // namespace veldra
