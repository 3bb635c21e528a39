#pragma once
// When the window draws the world into its frame again: after a logic step
// began a new draw list, for another world (a loaded game), or when the
// window asked for it (resized, shown again, its textures lost). Between
// these the window keeps showing the last frame.
#include <cstdint>

namespace veldra {

class RedrawGate {
 public:
  void window_changed() { stale_ = true; }
  // `world` is the world shown, `list` the generation of its draw list.
  bool needs_drawing(const void* world, uint64_t list) const { return stale_ || world != world_ || list != list_; }
  void drawn(const void* world, uint64_t list) {
    stale_ = false;
    world_ = world;
    list_ = list;
  }

 private:
  bool stale_ = true;  // nothing drawn yet
  const void* world_ = nullptr;
  uint64_t list_ = 0;
};

}  // namespace veldra
