/*
 * Stores timelines in a vector indexed by their number. Adding a moment or replacing the times
 * ends with a stable sort, so last_time() can read the last entry and moments with equal times
 * keep their order.
 */
#include "engine/timeline.hpp"

#include <algorithm>

namespace veldra {

TimelineDef& TimelineTable::define(int index, std::string name) {
  if (index < 0) index = 0;
  // Index 5 in an empty table makes six entries. Growing may move them all, so a reference from an
  // earlier define() may no longer hold.
  if (static_cast<size_t>(index) >= defs_.size()) defs_.resize(static_cast<size_t>(index) + 1);
  defs_[static_cast<size_t>(index)].name = std::move(name);
  return defs_[static_cast<size_t>(index)];
}

void TimelineTable::add_moment(int index, double time, Handler run) {
  if (index < 0 || static_cast<size_t>(index) >= defs_.size()) define(index, "");
  auto& m = defs_[static_cast<size_t>(index)].moments;
  m.push_back({time, run});
  std::stable_sort(m.begin(), m.end(), [](const Moment& a, const Moment& b) { return a.time < b.time; });
}

bool TimelineTable::set_times(std::string_view name, const std::vector<double>& times) {
  int i = index_of(name);
  if (i < 0) return false;
  auto& m = defs_[static_cast<size_t>(i)].moments;
  if (m.size() != times.size()) return false;
  // times[k] goes to the moment at place k in the sorted list, not the k-th one added.
  for (size_t k = 0; k < m.size(); ++k) m[k].time = times[k];
  std::stable_sort(m.begin(), m.end(), [](const Moment& a, const Moment& b) { return a.time < b.time; });
  return true;
}

const TimelineDef* TimelineTable::get(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= defs_.size()) return nullptr;
  return &defs_[static_cast<size_t>(index)];
}

int TimelineTable::index_of(std::string_view name) const {
  for (size_t i = 0; i < defs_.size(); ++i)
    if (!name.empty() && defs_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace veldra
