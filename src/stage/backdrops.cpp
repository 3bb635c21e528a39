/*
 * Draws scenery and overlays from one constant table. Each row becomes an object type whose draw
 * handler takes the corner of view 0, turns the anchors of its layers into scene positions and
 * draws them in order, so later layers cover earlier ones. Type numbers are kFirstBackdrop plus
 * the row position, in install_backdrops and backdrop_number alike, so inserting or moving a row
 * renumbers others.
 */
#include "stage/backdrops.hpp"

#include <array>
#include <cmath>

#include "stage/objects.hpp"

namespace veldra::stage {

namespace {

// Divisor 0 makes Anchor::at return c for any view position, so the anchor stays put in the scene.
constexpr Anchor fixed(double c) { return {0, c}; }
// With the view at x 1600, view(16) gives 100, which is 1500 left of the view's edge, while
// view(1) gives 1600 and stays pinned to the screen.
constexpr Anchor view(double d, double c = 0) { return {d, c}; }

// Layers rearmost first. The divisors are exact (1.2 and 1.111 included).
constexpr std::array<Backdrop, 30> kBackdrops = {{
    {"SACREDBACK", {{"background97", true, view(16), view(1)}, {"background96", true, view(12), view(1)}}},
    {"SNOWMOONBACK",
     {{"SNOWMOON", false, view(20), view(1)}, {"background82", true, view(8), view(1)}, {"background83", true, view(2), view(1)}}},
    {"PURPLEMOONBACK",
     {{"background84", true, view(20), view(1)},
      {"PURPLEMOON", false, view(1.2, 200), view(1)},
      {"background81", true, view(14), view(1)},
      {"background81", true, view(13), view(1)},
      {"background78", true, view(10), view(1)}}},
    {"UNDERGROUNDBACK", {{"background115", true, view(4), view(4)}}},
    {"TOMBBACK", {{"background54", true, view(4), view(4)}}},
    {"BLOODBACK", {{"background113", true, view(16), view(1)}, {"background112", true, view(12), view(1)}}},
    {"CASTLEIPILARS", {{"background62", true, view(8), fixed(0)}}},
    {"COLDMOONBACK", {{"background108", true, view(14), view(8)}}},
    {"PARADISEBACK", {{"background25", true, view(8), view(1)}, {"background57", true, view(10), view(1)}}},
    {"COLDAURORABACK", {{"background56", true, view(10), view(1)}}},
    {"RVBACK", {{"background44", true, view(10), fixed(0)}, {"MOUNTAINSARED", false, view(8), fixed(0)}}},
    {"WARHAMMERCASTLEBACK", {{"background98", true, view(10), view(1, 480)}, {"THECASTLE", false, view(8, 11600), fixed(630)}}},
    {"WARHAMMERBACK", {{"background98", true, view(10), view(1, 480)}}},
    {"EMERALDBACK", {{"background70", true, view(12), view(1)}}},
    {"DARKBACK", {{"background39", true, view(18), view(1)}, {"background60", true, view(18), view(1, 176)}}},
    {"COURTYARDBACK", {{"background83", true, view(3), fixed(0)}}},
    {"EMERALDwWATERBACK", {{"background71", true, view(2), view(1)}}},
    {"EMERALDBAKK", {{"background70", true, view(2), view(1)}}},
    {"ICEBACK", {{"background55", true, view(12), view(1)}}},
    {"DARKNESSBACK", {{"background60", true, view(20), view(1)}}},
    {"JUNGLEDAY",
     {{"background101", true, fixed(0), fixed(0)}, {"background104", true, view(8), fixed(0)}, {"background103", true, view(4), fixed(0)}}},
    {"JUNGLEMIDDAYBACK",
     {{"background102", true, view(1), fixed(0)},
      {"background84", true, view(10), fixed(0)},
      {"background104", true, view(8), fixed(0)},
      {"background103", true, view(4), fixed(0)}}},
    {"JUNGLENIGHT", {{"background84", true, view(8), fixed(0)}, {"background106", true, view(4), fixed(0)}}},
    {"HEIGHTSBACK", {{"HEIGHTSMOON", false, view(1.2), view(1)}, {"background111", true, view(12), view(1)}}},
    {"COLDMOONOUTBACK",
     {{"background109", true, view(12), view(1)},
      {"HEIGHTSMOON", false, view(1.111, 300), view(1)},
      {"background107", true, view(12), view(1, 900)}}},
    {"LIGHTSBACK", {{"background67", true, view(12), view(1)}, {"CRESCENT", false, view(30, 6000), view(1, 100)}}},
    {"MOONLY", {{"GLOBEZ", false, view(16, 640), view(4, 200)}}},
    {"ThunderCycleA", {{"background32", false, view(1), view(1)}}},
    {"ThunderCycleB", {{"background33", false, view(1), view(1)}}},
    {"ThunderCycleC", {{"background34", false, view(1), view(1)}}},
}};

// The row index is a template argument because the handler receives only the context, so each row
// gets a function of its own.
template <size_t I>
void draw_backdrop(Ctx& c) {
  const View& v = c.w.views[0];
  for (const BackdropLayer& layer : kBackdrops[I].layers) {
    // Slots a row leaves out are zero-filled, so a null image marks the end. PURPLEMOONBACK fills
    // all five and ends with the array instead.
    if (!layer.image) break;
    draw_layer(c.w, layer, v.x, v.y);
  }
}

void draw_gradient(Ctx& c) {
  c.w.draw.gradient(0, 0, c.w.scene_width(), c.w.scene_height(), bgr(228, 218, 224), bgr(255, 255, 255), true);
}

// Depths: the far scenery behind everything, the moon in front of it, the
// flash overlays in front of the play field.
double depth_of(std::string_view name) {
  if (name.starts_with("ThunderCycle")) return -9000;
  if (name == "MOONLY") return 9900;
  return 10000;
}

}  // namespace

std::span<const Backdrop> backdrop_table() { return kBackdrops; }

int backdrop_number(std::string_view name) {
  for (size_t i = 0; i < kBackdrops.size(); ++i)
    if (name == kBackdrops[i].name) return kFirstBackdrop + static_cast<int>(i);
  return kNoType;
}

// Example: anchor 100, edge 1600 and size 640 leave a remainder of 220, so the start is 1380, the
// anchor moved by two image sizes.
double tile_start(double anchor, double view_edge, double size) {
  // With a size of 0, fmod would return NaN.
  if (size <= 0) return anchor;
  double behind = std::fmod(view_edge - anchor, size);
  // fmod keeps the sign of its first argument: anchor 50, edge 0 and size 640 give -50, raised to
  // 590, so the copy starts at -590 and covers the edge.
  if (behind < 0) behind += size;
  return view_edge - behind;
}

void draw_layer(World& w, const BackdropLayer& layer, double vx, double vy) {
  const SpriteId image = w.sprites().id(layer.image);
  double x = layer.x.at(vx), y = layer.y.at(vy);
  // An untiled image stays at its anchor, even when that is out of view.
  if (layer.tiled) {
    const SpriteInfo& s = w.sprites()[image];
    x = tile_start(x, vx, s.width);
    y = tile_start(y, vy, s.height);
  }
  w.draw.background(image, x, y, layer.tiled, layer.tiled);
}

void install_backdrops(Assets& assets) {
  Registry& r = assets.types;
  // Unpacks the row positions at compile time, since a loop variable can't be the template
  // argument of draw_backdrop.
  [&]<size_t... I>(std::index_sequence<I...>) {
    (r.define(kFirstBackdrop + static_cast<int>(I), kBackdrops[I].name)
         .depth(depth_of(kBackdrops[I].name))
         .on(Ev::Draw, draw_backdrop<I>),
     ...);
  }(std::make_index_sequence<kBackdrops.size()>{});
  // Deeper than the 10000 of the backdrops, so the gradient lies behind them.
  r.define(COURTYARDCOLOR, "COURTYARDCOLOR").depth(10100).on(Ev::Draw, draw_gradient);
}

}  // namespace veldra::stage
