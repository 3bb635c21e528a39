#pragma once
// Paths: point lists with speed factors, open or closed. Positions along a
// path go by length, 0 at the first point and 1 at the end.
#include <string>
#include <string_view>
#include <vector>

namespace veldra {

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
};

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
