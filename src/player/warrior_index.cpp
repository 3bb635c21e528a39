/*
 * Translates between warrior indexes and object numbers by looking both up in kWarriorIndex.
 */
#include "player/warrior_index.hpp"

#include <cmath>

namespace veldra {

const WarriorIndexRow* warrior_index_row(double pone) {
  // These tests come before the cast, as converting NaN or an infinity to size_t is undefined.
  if (!std::isfinite(pone) || pone != std::floor(pone) || pone < 0 || pone >= kWarriorCount) return nullptr;
  return &kWarriorIndex[static_cast<size_t>(pone)];
}

int warrior_index_of(int number) {
  for (size_t i = 0; i < kWarriorIndex.size(); ++i)
    if (kWarriorIndex[i].number == number) return static_cast<int>(i);
  return -1;
}

}  // namespace veldra
