#pragma once
// Timelines: numbered lists of (time, moment handler). The handlers are code;
// the times are assets and can be replaced from a timeline file.
#include <string>
#include <string_view>
#include <vector>

#include "engine/events.hpp"

namespace veldra {

struct Moment {
  double time;
  Handler run;
};

struct TimelineDef {
  std::string name;
  std::vector<Moment> moments;  // kept sorted by time
  double last_time() const { return moments.empty() ? 0 : moments.back().time; }
};

class TimelineTable {
 public:
  // Defines timeline `index` (the game's own timeline numbers).
  TimelineDef& define(int index, std::string name);
  void add_moment(int index, double time, Handler run);
  // Gives the moments new times, in their order; false when the count differs.
  bool set_times(std::string_view name, const std::vector<double>& times);
  const TimelineDef* get(int index) const;
  int index_of(std::string_view name) const;  // -1 when unknown
  const std::vector<TimelineDef>& all() const { return defs_; }

 private:
  std::vector<TimelineDef> defs_;  // by index; unnamed gaps are empty
};

}  // namespace veldra
