#pragma once
// Sprite metadata the engine needs without pixels: size, origin, collision
// box and frame count. The sprite kit fills the table from the art recipes;
// tests add sprites directly.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace veldra {

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

struct SpriteInfo {
  std::string name;
  int width = 16, height = 16;
  double xorigin = 0, yorigin = 0;
  // Collision box in sprite pixels, edges inclusive like the art's pixels:
  // the box covers [left, right + 1) x [top, bottom + 1) before scaling.
  int bbox_left = 0, bbox_top = 0, bbox_right = 15, bbox_bottom = 15;
  int frames = 1;
};

// A sprite's collision box relative to its origin, before scaling.
struct MaskOffsets {
  double left = 0, top = 0, right = 0, bottom = 0;
};

class SpriteTable {
 public:
  // Adds or replaces a sprite; ids stay stable when replaced.
  SpriteId add(SpriteInfo info);
  // The id of a sprite; unknown names get a 16 x 16 placeholder so a missing
  // asset shows up on screen instead of failing the game.
  SpriteId id(std::string_view name);
  SpriteId find(std::string_view name) const;  // kNoSprite when unknown
  const SpriteInfo& operator[](SpriteId id) const { return sprites_[static_cast<size_t>(id)]; }
  // One mask per sprite; a negative id converts past the end, so one test serves.
  bool valid(SpriteId id) const { return static_cast<size_t>(id) < masks_.size(); }
  // Precomputed with each sprite, for the collision boxes of every frame.
  const MaskOffsets& mask_offsets(SpriteId id) const { return masks_[static_cast<size_t>(id)]; }
  size_t size() const { return sprites_.size(); }
  const std::vector<std::string>& placeholders() const { return placeholders_; }

 private:
  std::vector<SpriteInfo> sprites_;
  std::vector<MaskOffsets> masks_;
  std::unordered_map<std::string, SpriteId> by_name_;
  std::vector<std::string> placeholders_;
};

}  // namespace veldra
