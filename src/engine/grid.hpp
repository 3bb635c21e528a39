#pragma once
// Uniform grid over the scene: the broad phase behind every collision and
// every test. Instances are filed under the cells their box covers; a box
// beyond the grid is filed in the border cells.
#include <vector>

namespace veldra {

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;  // [left, right) x [top, bottom)
  bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  bool contains(double px, double py) const { return px >= left && px < right && py >= top && py < bottom; }
  bool empty() const { return !(left < right && top < bottom); }
};

struct Instance;

class Grid {
 public:
  static constexpr double kCell = 64;
  void reset(double width, double height);
  void file(Instance& inst, const Box& box);  // files or re-files
  void unfile(Instance& inst);
  // Appends every filed instance whose cells touch the box, each once.
  void query(const Box& box, std::vector<Instance*>& out);

 private:
  void cell_range(const Box& box, int& x0, int& y0, int& x1, int& y1) const;
  std::vector<std::vector<Instance*>> cells_;
  int cols_ = 1, rows_ = 1;
  unsigned mark_ = 0;
};

}  // namespace veldra
