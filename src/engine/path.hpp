#pragma once
// Paths: point lists with speed factors, open or closed. Positions along a
// path go by length, 0 at the first point and 1 at the end.
//
// The rule of a follower (World::path_start, the motion phase): while an
// instance follows a path, the path alone sets its position (its own speed
// and gravity do not move it), and its direction is the path's heading where
// it stands, in the sense it runs: set when the path starts and after every
// move along it, its own speed kept. So an instance that a path carries
// faces the way it is carried, though its own speed may be 0; game code that
// sets its motion meanwhile is pointed back along the path at the next move.
#include <string>
#include <string_view>
#include <vector>

namespace veldra {

class Motion;

struct PathPoint {
  double x = 0, y = 0;
  double speed = 100;  // percent of the follower's speed
};

struct PathDef {
  std::string name;
  std::vector<PathPoint> points;
  bool closed = false;

  double length() const;
  // Position and speed factor (1 = 100 %) at t in [0, 1].
  PathPoint at(double t) const;
  // The heading at t, in degrees, running forward or back: the way of the
  // segment ahead (at a corner, the one being entered; at the far end, the
  // last one). False for a path without length.
  bool heading(double t, bool forward, double& degrees) const;
};

// Points a follower's motion along the path at `position`, running the way
// the sign of `speed` says; its own speed is kept.
void face_along(const PathDef& def, double position, double speed, Motion& motion);

class PathTable {
 public:
  int add(PathDef def);  // replaces a path of the same name
  const PathDef* get(int index) const;
  int index_of(std::string_view name) const;
  const std::vector<PathDef>& all() const { return defs_; }

 private:
  std::vector<PathDef> defs_;
};

}  // namespace veldra
