#pragma once
// The props that move through the opening and the title: the rows of movers
// (clouds, a bat, a dove, the riders, the sinner) that wrap round the scene,
// the rising figure that halts on the stop (object 1122), and the blood
// dripper with its drips.
#include <array>

#include "engine/world.hpp"
#include "frontend/objects.hpp"

namespace veldra {

enum class PropStart { Plain, BatFrame, SinnerSpeed };
enum class PropEnd { Wraps, HaltsOnStop };

struct OpeningProp {
  const char* name;
  const char* sprite;
  double direction, speed;
  PropStart start;
  PropEnd end;
  bool silver;  // tinted silver at half opacity every step
};

// Numbered kFirstOpeningProp upward in this order.
inline constexpr std::array<OpeningProp, 7> kOpeningProps = {{
    {"BIGCLOUDS", "bigclouds", 180, 3, PropStart::Plain, PropEnd::Wraps, true},
    {"INTROPROPBAT", "intropropbat", 0, 4, PropStart::BatFrame, PropEnd::Wraps, false},
    {"INTROPROPDOVE", "intropropdove", 0, 4, PropStart::Plain, PropEnd::Wraps, false},
    {"WARONHORSE", "waronhorse", 0, 6, PropStart::Plain, PropEnd::Wraps, false},
    {"KINGONHORSE", "kingonhorse", 0, 5, PropStart::Plain, PropEnd::Wraps, false},
    {"SINNERINTRO", "sinnerintro", 0, 8, PropStart::SinnerSpeed, PropEnd::Wraps, false},
    {"ONTOPINTRO", "ontopintro", 90, 4, PropStart::Plain, PropEnd::HaltsOnStop, false},
}};

inline constexpr int kDripDelayMost = 100;  // a drip hangs 0 to 100 frames, then falls
inline constexpr double kDripFall = 20;

// A prop wholly past the left or right edge comes back just beyond the other.
void wrap_to_opposite_edge(World& w, Instance& self);

void install_opening_props(Assets& assets);

}  // namespace veldra
