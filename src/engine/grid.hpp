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
  // The same, skipping cells that hold no instance of a kind in `kinds`
  // (a set of kind_bit()s). Cells keep the kinds they hold, refreshed by each
  // full walk, so a kind that left costs one more walk at most.
  template <class Fn>
  void visit_kinds(const Box& box, uint64_t kinds, Fn&& fn);
  static uint64_t kind_bit(int type) { return uint64_t{1} << (static_cast<unsigned>(type) & 63u); }
  // An instance filed under a new type adds its kind to its cells.
  void retag(const Instance& inst);

 private:
  void cell_range(const Box& box, int& x0, int& y0, int& x1, int& y1) const {
    // One cell of margin before the scene's origin, then the scene, then the
    // border. Clamping in reals first keeps any value (huge, NaN) safe to convert.
    const double max_x = cols_ - 1, max_y = rows_ - 1;
    x0 = cell(box.left, max_x);
    x1 = cell(box.right, max_x);
    y0 = cell(box.top, max_y);
    y1 = cell(box.bottom, max_y);
  }
  // floor(v / kCell) + 1, clamped to [0, max]; exact, since v / kCell is.
  static int cell(double v, double max) {
    const double c = v * (1.0 / kCell);
    if (!(c >= 0)) return 0;  // before the scene, and NaN
    if (c >= max - 1) return static_cast<int>(max);
    return static_cast<int>(c) + 1;
  }
  // A fresh visit mark. When the count wraps, every filed instance's mark is
  // cleared first, so an old mark can never pass for the new one.
  unsigned next_mark() {
    if (++mark_ == 0) {
      for (auto& cell : cells_)
        for (Instance* i : cell) i->query_mark = 0;
      mark_ = 1;
    }
    return mark_;
  }
  std::vector<std::vector<Instance*>> cells_;
  std::vector<uint64_t> kinds_;  // per cell: kind_bit()s of what it holds, perhaps of what it held
  int cols_ = 1, rows_ = 1;
  unsigned mark_ = 0;
};

template <class Fn>
bool Grid::visit(const Box& box, Fn&& fn) {
  int x0, y0, x1, y1;
  cell_range(box, x0, y0, x1, y1);
  const unsigned mark = next_mark();
  const bool one_cell = x0 == x1 && y0 == y1;  // nothing to tell apart: no marks needed
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      for (Instance* i : cells_[static_cast<std::size_t>(y * cols_ + x)]) {
        if (!one_cell) {
          if (i->query_mark == mark) continue;
          i->query_mark = mark;
        }
        if (fn(i)) return true;
      }
  return false;
}

template <class Fn>
void Grid::visit_kinds(const Box& box, uint64_t kinds, Fn&& fn) {
  int x0, y0, x1, y1;
  cell_range(box, x0, y0, x1, y1);
  const unsigned mark = next_mark();
  const bool one_cell = x0 == x1 && y0 == y1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * cols_ + x);
      if (!(kinds_[at] & kinds)) continue;
      uint64_t held = 0;
      for (Instance* i : cells_[at]) {
        held |= kind_bit(i->type);
        if (!one_cell) {
          if (i->query_mark == mark) continue;
          i->query_mark = mark;
        }
        fn(i);
      }
      kinds_[at] = held;
    }
}

}  // namespace veldra
