#include "engine/grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/instance.hpp"

namespace veldra {

void Grid::reset(double width, double height) {
  cols_ = std::clamp(static_cast<int>(std::ceil(std::max(width, 1.0) / kCell)) + 2, 1, 4096);
  rows_ = std::clamp(static_cast<int>(std::ceil(std::max(height, 1.0) / kCell)) + 2, 1, 4096);
  cells_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), {});
}

void Grid::cell_range(const Box& box, int& x0, int& y0, int& x1, int& y1) const {
  // One cell of margin before the scene's origin, then the scene, then the border.
  auto cx = [&](double v) {
    if (!(v == v)) return 0;
    return std::clamp(static_cast<int>(std::floor(v / kCell)) + 1, 0, cols_ - 1);
  };
  auto cy = [&](double v) {
    if (!(v == v)) return 0;
    return std::clamp(static_cast<int>(std::floor(v / kCell)) + 1, 0, rows_ - 1);
  };
  x0 = cx(box.left);
  x1 = cx(box.right);
  y0 = cy(box.top);
  y1 = cy(box.bottom);
}

void Grid::file(Instance& inst, const Box& box) {
  int x0, y0, x1, y1;
  cell_range(box, x0, y0, x1, y1);
  if (x0 == inst.cell_x0 && y0 == inst.cell_y0 && x1 == inst.cell_x1 && y1 == inst.cell_y1) return;
  unfile(inst);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) cells_[static_cast<size_t>(y * cols_ + x)].push_back(&inst);
  inst.cell_x0 = x0;
  inst.cell_y0 = y0;
  inst.cell_x1 = x1;
  inst.cell_y1 = y1;
}

void Grid::unfile(Instance& inst) {
  for (int y = inst.cell_y0; y <= inst.cell_y1; ++y)
    for (int x = inst.cell_x0; x <= inst.cell_x1; ++x) {
      auto& cell = cells_[static_cast<size_t>(y * cols_ + x)];
      auto it = std::find(cell.begin(), cell.end(), &inst);
      if (it != cell.end()) {
        *it = cell.back();
        cell.pop_back();
      }
    }
  inst.cell_x0 = inst.cell_y0 = 0;
  inst.cell_x1 = inst.cell_y1 = -1;
}

void Grid::query(const Box& box, std::vector<Instance*>& out) {
  int x0, y0, x1, y1;
  cell_range(box, x0, y0, x1, y1);
  ++mark_;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      for (Instance* i : cells_[static_cast<size_t>(y * cols_ + x)])
        if (i->query_mark != mark_) {
          i->query_mark = mark_;
          out.push_back(i);
        }
}

}  // namespace veldra
