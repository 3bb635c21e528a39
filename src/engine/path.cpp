/*
 * Measures paths and finds the point, speed factor and heading at a share t of their length. Both
 * lookups scale t by length() and walk the segments until they reach that distance. face_along
 * hands the heading to a follower's motion, and PathTable gives each path an index that stays the
 * same when the path is replaced.
 */
#include "engine/path.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/instance.hpp"

namespace veldra {

namespace {
size_t segment_count(const PathDef& p) {
  if (p.points.size() < 2) return 0;
  // A closed path has one segment more, from the last point back to the first, which point()
  // reaches by wrapping the index.
  return p.closed ? p.points.size() : p.points.size() - 1;
}
const PathPoint& point(const PathDef& p, size_t i) { return p.points[i % p.points.size()]; }
}  // namespace

double PathDef::length() const {
  double total = 0;
  for (size_t i = 0; i < segment_count(*this); ++i) {
    const auto &a = point(*this, i), &b = point(*this, i + 1);
    total += std::hypot(b.x - a.x, b.y - a.y);
  }
  return total;
}

PathPoint PathDef::at(double t) const {
  if (points.empty()) return {};
  PathPoint result = points.front();
  result.speed /= 100.0;
  double total = length();
  if (total <= 0) return result;
  // With points at x 0, 30 and 40, t = 0.875 wants 35: the first segment takes off 30, and 5 of
  // the second's 10 gives x 35.
  double want = std::clamp(t, 0.0, 1.0) * total;
  for (size_t i = 0; i < segment_count(*this); ++i) {
    const auto &a = point(*this, i), &b = point(*this, i + 1);
    double len = std::hypot(b.x - a.x, b.y - a.y);
    // The last segment takes whatever is left, so rounding in the subtractions cannot run past it.
    if (want <= len || i + 1 == segment_count(*this)) {
      double f = len > 0 ? std::clamp(want / len, 0.0, 1.0) : 0.0;
      return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, (a.speed + (b.speed - a.speed) * f) / 100.0};
    }
    want -= len;
  }
  return result;
}

bool PathDef::heading(double t, bool forward, double& degrees) const {
  const double total = length();
  if (total <= 0) return false;
  const double want = std::clamp(t, 0.0, 1.0) * total;
  // The segment ahead is the first with a length whose end lies beyond the
  // point (forward) or at or beyond it (back); past the far end, the last.
  const PathPoint* from = nullptr;
  const PathPoint* to = nullptr;
  double end = 0;
  for (size_t i = 0; i < segment_count(*this); ++i) {
    const auto &p = point(*this, i), &q = point(*this, i + 1);
    const double len = std::hypot(q.x - p.x, q.y - p.y);
    if (len <= 0) continue;
    end += len;
    from = &p;
    to = &q;
    if (forward ? want < end : want <= end) break;
  }
  // A total above 0 means some segment had a length, so both pointers are set by now.
  if (!forward) std::swap(from, to);
  Motion way;  // the motion's own angle rule: exact on the axes
  way.set_components(to->x - from->x, to->y - from->y);
  degrees = way.direction();
  return true;
}

void face_along(const PathDef& def, double position, double speed, Motion& motion) {
  double degrees;
  // Speed 0 counts as forward; a path without length leaves the motion as it was.
  if (def.heading(position, speed >= 0, degrees)) motion.set_direction(degrees);
}

int PathTable::add(PathDef def) {
  int found = index_of(def.name);
  if (found >= 0) {
    // Replaced in place, so an index already held, as in PathState, finds the new path.
    defs_[static_cast<size_t>(found)] = std::move(def);
    return found;
  }
  defs_.push_back(std::move(def));
  return static_cast<int>(defs_.size()) - 1;
}

const PathDef* PathTable::get(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= defs_.size()) return nullptr;
  return &defs_[static_cast<size_t>(index)];
}

int PathTable::index_of(std::string_view name) const {
  for (size_t i = 0; i < defs_.size(); ++i)
    if (defs_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace veldra
