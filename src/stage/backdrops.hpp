#pragma once
// Parallax backdrops: each object draws its image layers at anchors that
// follow view 0 by a fixed fraction; the gradient fill of the courtyard.
#include <span>
#include <string_view>

#include "engine/world.hpp"

namespace veldra::stage {

void install_backdrops(Assets& assets);

// One anchor coordinate: the view's edge divided by `divisor`, plus `offset`;
// a divisor of 0 makes it the fixed scene coordinate `offset`.
struct Anchor {
  double divisor;
  double offset;
  constexpr double at(double view_edge) const { return divisor == 0 ? offset : view_edge / divisor + offset; }
};

struct BackdropLayer {
  const char* image;  // background image (sprite) name; nullptr ends the list
  bool tiled;
  Anchor x, y;
};

inline constexpr int kMaxLayers = 5;

struct Backdrop {
  const char* name;
  BackdropLayer layers[kMaxLayers];
};

std::span<const Backdrop> backdrop_table();
// The object number of a backdrop row by its name; kNoType when unknown.
int backdrop_number(std::string_view name);

// Where a tiled layer's copies start: the copy whose top-left corner is at
// or just before the view's edge, the anchor moved by whole image sizes.
double tile_start(double anchor, double view_edge, double size);

// Draws one layer for view 0 at (vx, vy).
void draw_layer(World& w, const BackdropLayer& layer, double vx, double vy);

}  // namespace veldra::stage
