#pragma once
// An instance is plain data, so the whole world can be saved and read back.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events.hpp"
#include "engine/sprites.hpp"

namespace veldra {

// Fields ordered widest first, so the state packs without holes.
struct TimelineState {
  double position = 0;
  double speed = 1;
  int timeline = -1;  // index into the timeline table, -1 = none
  bool running = false;
  bool loop = false;
};

enum class PathEnd : uint8_t { Stop = 0, Restart = 1, Continue = 2, Reverse = 3 };

// The path index leads (in the same 40 bytes): the motion phase reads it for
// every instance, and only instances on a path read the rest.
struct PathState {
  int path = -1;  // index into the path table, -1 = none
  PathEnd end = PathEnd::Stop;
  bool absolute = false;
  double position = 0;              // 0 .. 1 along the path's length
  double speed = 0;                 // pixels per step (negative runs backwards)
  double xoffset = 0, yoffset = 0;  // added to the path's points (relative paths start at the instance)
};

// Named instance values ("hurt", "ready" ...): keys are interned names.
int var_key(std::string_view name);
const std::string& var_name(int key);

// hspeed and vspeed are the motion; speed and direction follow them, worked
// out when first read after a change (the frame loop changes components far
// more often than anything reads the angle).
class Motion {
 public:
  double hspeed() const { return hspeed_; }
  double vspeed() const { return vspeed_; }
  double speed() const {
    if (stale_) refresh();
    return speed_;
  }
  double direction() const {
    if (stale_) refresh();
    return direction_;
  }
  void set_hspeed(double h) { set_components(h, vspeed_); }
  void set_vspeed(double v) { set_components(hspeed_, v); }
  void set_speed(double s) {
    if (stale_) refresh();
    speed_ = s;
    from_polar();
  }
  void set_direction(double d) {
    if (stale_) refresh();
    direction_ = normalise_degrees(d);
    from_polar();
  }
  void set_motion(double direction, double speed) {
    direction_ = normalise_degrees(direction);
    speed_ = speed;
    stale_ = false;
    from_polar();
  }
  void add_motion(double direction, double speed) {
    const double d = normalise_degrees(direction);
    // Straight down, as gravity pulls nearly always: the unit vector (0, -1) written out.
    if (d == 270) {
      set_components(hspeed_ + speed * 0.0, vspeed_ - speed * -1.0);
      return;
    }
    add_motion_along(d, speed);
  }
  void set_components(double h, double v) {
    const bool still = h == 0 && v == 0;
    if (still && stale_) refresh();  // a direction is kept while standing still
    hspeed_ = h;
    vspeed_ = v;
    if (still)
      speed_ = 0;
    stale_ = !still;
  }
  static double normalise_degrees(double d) {
    return d >= 0 && d < 360 ? d : wrap_degrees(d);  // the usual case, without a division
  }

 private:
  static double wrap_degrees(double d);
  void add_motion_along(double degrees, double speed);  // degrees already in [0, 360)
  void refresh() const;
  void from_polar();
  double hspeed_ = 0, vspeed_ = 0;
  mutable double speed_ = 0, direction_ = 0;
  mutable bool stale_ = false;
};

// Fields are laid out by cache line, after what the phases read, so an
// instance costs five lines a frame: every phase reads the first; boxes,
// motion and animation the second; alarms and the grid's filing the third;
// the grid, gravity and depth the fourth; drawing, the timeline and the path
// the fifth. The rest is read rarely.
struct alignas(64) Instance : Motion {
  int id = 0;
  int type = -1;
  bool visible = true, solid = false, persistent = false;
  bool active = true, alive = true;
  unsigned generation = 0;  // engine bookkeeping: bumped by every change of type
  double x = 0;

  double y = 0;
  double xprevious = 0, yprevious = 0;
  SpriteId sprite = kNoSprite;
  SpriteId mask = kNoSprite;  // kNoSprite: the sprite is the mask
  double image_xscale = 1, image_yscale = 1;
  double image_index = 0, image_speed = 1;

  std::array<int, kAlarmCount> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int cell_x0 = 0, cell_y0 = 0, cell_x1 = -1, cell_y1 = -1;  // engine bookkeeping: grid cells it is filed under

  // Engine bookkeeping: while each edge of the box stays in its range, the
  // box covers the same cells: left, right, top, bottom, each as [low, high).
  // Whole multiples of the cell size, so single precision holds them exactly.
  std::array<float, 8> cell_edges{};
  double gravity = 0, gravity_direction = 270, friction = 0;
  double depth = 0;

  double image_angle = 0;
  double image_alpha = 1;
  int image_blend = 0xFFFFFF;  // blue-green-red packed
  int slot = -1;               // engine bookkeeping: place in the pool
  TimelineState timeline;
  PathState path;

  double xstart = 0, ystart = 0;
  std::vector<std::pair<int, double>> vars;

  double var(int key, double fallback = 0) const {
    for (const auto& [k, v] : vars)
      if (k == key) return v;
    return fallback;
  }
  double& var_ref(int key) {
    for (auto& [k, v] : vars)
      if (k == key) return v;
    vars.emplace_back(key, 0.0);
    return vars.back().second;
  }
  void set_var(int key, double v) { var_ref(key) = v; }
};

}  // namespace veldra
