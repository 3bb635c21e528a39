/*
 * Lists each filed instance in every cell its box covers and records that cell range on the
 * instance itself, which lets a later move or removal go straight to the right cells. reset()
 * empties the cells but not the ranges held by instances, so unfile them before it and file them
 * after.
 */
#include "engine/grid.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/instance.hpp"

namespace veldra {

void Grid::reset(double width, double height) {
  // A width of 640 gives 10 + 2 = 12 columns: one before the origin, ten for the scene, one
  // beyond. The cap of 4096 keeps cell numbers within Entry's int16_t.
  cols_ = std::clamp(static_cast<int>(std::ceil(std::max(width, 1.0) / kCell)) + 2, 1, 4096);
  rows_ = std::clamp(static_cast<int>(std::ceil(std::max(height, 1.0) / kCell)) + 2, 1, 4096);
  last_col_start_ = cols_ - 2;
  last_row_start_ = rows_ - 2;
  cells_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), {});
  kinds_.assign(cells_.size(), 0);
}

void Grid::file(Instance& inst, const Box& box) {
  int x0, y0, x1, y1;
  cell_range(box, x0, y0, x1, y1);
  // Movement within the same cells ends here. The entries' type is not compared, so a change of
  // type goes through retag().
  if (x0 == inst.cell_x0 && y0 == inst.cell_y0 && x1 == inst.cell_x1 && y1 == inst.cell_y1) return;
  unfile(inst);
  const Entry entry{&inst, inst.type, static_cast<int16_t>(x0), static_cast<int16_t>(y0)};
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      cells_[static_cast<size_t>(y * cols_ + x)].push_back(entry);
      kinds_[static_cast<size_t>(y * cols_ + x)] |= kind_bit(inst.type);
    }
  inst.cell_x0 = x0;
  inst.cell_y0 = y0;
  inst.cell_x1 = x1;
  inst.cell_y1 = y1;
  // The same ranges as cell(): cell c holds [(c - 1) * kCell, c * kCell), the first and last open-ended.
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Cell 3, for example, spans 128 to 192; multiples of 64 this small are exact as floats.
  auto low = [](int c) { return c == 0 ? -kInf : static_cast<float>((c - 1) * kCell); };
  auto high = [](int c, int last) { return c == last ? kInf : static_cast<float>(c * kCell); };
  inst.cell_edges = {low(x0), high(x0, cols_ - 1), low(x1), high(x1, cols_ - 1),
                     low(y0), high(y0, rows_ - 1), low(y1), high(y1, rows_ - 1)};
}

void Grid::unfile(Instance& inst) {
  for (int y = inst.cell_y0; y <= inst.cell_y1; ++y)
    for (int x = inst.cell_x0; x <= inst.cell_x1; ++x) {
      auto& cell = cells_[static_cast<size_t>(y * cols_ + x)];
      auto it = std::find_if(cell.begin(), cell.end(), [&](const Entry& e) { return e.inst == &inst; });
      if (it != cell.end()) {
        *it = cell.back();
        // Order within a cell is not kept, and its kind bits stay until visit_kinds() recounts
        // them.
        cell.pop_back();
      }
    }
  // An empty range: a second unfile() loops over nothing, and the next file() cannot match it and
  // return early.
  inst.cell_x0 = inst.cell_y0 = 0;
  inst.cell_x1 = inst.cell_y1 = -1;
}

void Grid::retag(const Instance& inst) {
  for (int y = inst.cell_y0; y <= inst.cell_y1; ++y)
    for (int x = inst.cell_x0; x <= inst.cell_x1; ++x) {
      for (Entry& e : cells_[static_cast<size_t>(y * cols_ + x)])
        if (e.inst == &inst) e.type = inst.type;
      // The old kind's bit stays, since other entries may share it.
      kinds_[static_cast<size_t>(y * cols_ + x)] |= kind_bit(inst.type);
    }
}

void Grid::query(const Box& box, std::vector<Instance*>& out) {
  visit(box, [&](Instance* i) {
    out.push_back(i);
    return false;
  });
}

}  // namespace veldra
