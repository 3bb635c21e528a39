#pragma once
// Uniform grid over the scene: the broad phase behind every collision and
// every test. Instances are filed under the cells their box covers; a box
// beyond the grid is filed in the border cells.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/instance.hpp"

namespace veldra {

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;  // [left, right) x [top, bottom)
  bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  bool contains(double px, double py) const { return px >= left && px < right && py >= top && py < bottom; }
  bool empty() const { return !(left < right && top < bottom); }
};

class Grid {
 public:
  static constexpr double kCell = 64;
  void reset(double width, double height);
  void file(Instance& inst, const Box& box);  // files or re-files
  void unfile(Instance& inst);
  // Appends every filed instance whose cells touch the box, each once.
  void query(const Box& box, std::vector<Instance*>& out);
  // Calls fn(Instance*) for every filed instance whose cells touch the box,
  // each once, until fn returns true; true when it stopped early.
  template <class Fn>
  bool visit(const Box& box, Fn&& fn);
  // The same, for the instances of a kind in `kinds` (a set of kind_bit()s)
  // only; the others are passed over without reading them. Cells keep the
  // kinds they hold, refreshed by each full walk, so a kind that left costs
  // one more walk at most.
  template <class Fn>
  void visit_kinds(const Box& box, uint64_t kinds, Fn&& fn);
  static uint64_t kind_bit(int type) { return uint64_t{1} << (static_cast<unsigned>(type) & 63u); }
  // An instance filed under a new type: its entries and cells take the new kind.
  void retag(const Instance& inst);

 private:
  // A cell's entry keeps what a walk needs to pass an instance over without
  // touching it: its type, and the first cell it is filed under. An instance
  // in several cells of a walk is met in the first of them in walking order,
  // the one at the larger of the two first columns and of the two first rows.
  struct Entry {
    Instance* inst;
    int type;
    int16_t x0, y0;
  };
  // In the walk's first column (row) every entry is met there first; past it,
  // only those whose first cell is this column (row).
  static bool first_meeting(const Entry& e, int x, int y, bool first_x, bool first_y) {
    return (first_x || e.x0 == x) && (first_y || e.y0 == y);
  }
  void cell_range(const Box& box, int& x0, int& y0, int& x1, int& y1) const {
    // One cell of margin before the scene's origin, then the scene, then the
    // border. Clamping in reals first keeps any value (huge, NaN) safe to convert.
    x0 = cell(box.left, last_col_start_, cols_ - 1);
    x1 = cell(box.right, last_col_start_, cols_ - 1);
    y0 = cell(box.top, last_row_start_, rows_ - 1);
    y1 = cell(box.bottom, last_row_start_, rows_ - 1);
  }
  // floor(v / kCell) + 1, clamped to [0, last]; exact, since v / kCell is.
  // `last_start` is last - 1: from there on every value is in the last cell.
  static int cell(double v, double last_start, int last) {
    const double c = v * (1.0 / kCell);
    if (!(c >= 0)) return 0;  // before the scene, and NaN
    if (c >= last_start) return last;
    return static_cast<int>(c) + 1;
  }
  std::vector<std::vector<Entry>> cells_;
  std::vector<uint64_t> kinds_;  // per cell: kind_bit()s of what it holds, perhaps of what it held
  int cols_ = 1, rows_ = 1;
  double last_col_start_ = -1, last_row_start_ = -1;  // for cell(): one before the last column and row
};

template <class Fn>
bool Grid::visit(const Box& box, Fn&& fn) {
  int x0, y0, x1, y1;
  cell_range(box, x0, y0, x1, y1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      for (const Entry& e : cells_[static_cast<std::size_t>(y * cols_ + x)])
        if (first_meeting(e, x, y, x == x0, y == y0) && fn(e.inst)) return true;
  return false;
}

template <class Fn>
void Grid::visit_kinds(const Box& box, uint64_t kinds, Fn&& fn) {
  int x0, y0, x1, y1;
  cell_range(box, x0, y0, x1, y1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * cols_ + x);
      if (!(kinds_[at] & kinds)) continue;
      uint64_t held = 0;
      for (const Entry& e : cells_[at]) {
        const uint64_t kind = kind_bit(e.type);
        held |= kind;
        if ((kind & kinds) && first_meeting(e, x, y, x == x0, y == y0)) fn(e.inst);
      }
      kinds_[at] = held;
    }
}

}  // namespace veldra
