/*
 * Keeps sprites_ and masks_ in step, one entry in each per id, with by_name_ leading from a name
 * to that id. Replacing a sprite rewrites both entries in place.
 */
#include "engine/sprites.hpp"

namespace veldra {

namespace {
MaskOffsets offsets_of(const SpriteInfo& s) {
  // Inclusive edges become half-open: left 0 and right 15 with an origin of 8 give -8 and 8.
  return MaskOffsets{s.bbox_left - s.xorigin, s.bbox_top - s.yorigin, s.bbox_right + 1 - s.xorigin,
                     s.bbox_bottom + 1 - s.yorigin};
}
}  // namespace

SpriteId SpriteTable::add(SpriteInfo info) {
  auto it = by_name_.find(info.name);
  if (it != by_name_.end()) {
    // The mask is computed before info is moved from.
    masks_[static_cast<size_t>(it->second)] = offsets_of(info);
    sprites_[static_cast<size_t>(it->second)] = std::move(info);
    return it->second;
  }
  SpriteId id = static_cast<SpriteId>(sprites_.size());
  by_name_.emplace(info.name, id);
  masks_.push_back(offsets_of(info));
  sprites_.push_back(std::move(info));
  return id;
}

SpriteId SpriteTable::id(std::string_view name) {
  SpriteId found = find(name);
  if (found != kNoSprite) return found;
  placeholders_.emplace_back(name);
  SpriteInfo info;
  info.name = std::string(name);
  return add(std::move(info));
}

SpriteId SpriteTable::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? kNoSprite : it->second;
}

}  // namespace veldra
