#pragma once
// Every place a free selection cursor reaches from where it stands by the 8 px
// jumps of its eight directions, never onto a wall piece.
#include <set>
#include <utility>
#include <vector>

#include "engine/world.hpp"
#include "frontend/objects.hpp"

namespace veldra::test {

inline std::vector<Box> reachable_boxes(World& w, Instance& cursor) {
  const double x0 = cursor.x, y0 = cursor.y;
  std::set<std::pair<int, int>> seen{{0, 0}};
  std::vector<std::pair<int, int>> todo{{0, 0}};
  std::vector<Box> boxes;
  while (!todo.empty()) {
    const auto [i, j] = todo.back();
    todo.pop_back();
    boxes.push_back(w.box_at(cursor, x0 + 8 * i, y0 + 8 * j));
    for (int di = -1; di <= 1; ++di)
      for (int dj = -1; dj <= 1; ++dj) {
        const std::pair<int, int> next{i + di, j + dj};
        if (seen.count(next) || w.place_meeting(cursor, x0 + 8 * next.first, y0 + 8 * next.second, obj::SOLIDPLYBLK))
          continue;
        seen.insert(next);
        todo.push_back(next);
      }
  }
  return boxes;
}

// Whether any reached place overlaps `target`'s box.
inline bool reaches(World& w, const std::vector<Box>& reach, const Instance& target) {
  const Box spot = w.box_of(target);
  for (const Box& b : reach)
    if (b.overlaps(spot)) return true;
  return false;
}

}  // namespace veldra::test
