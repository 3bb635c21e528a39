/*
 * Interns value names as small integers and keeps the two forms of a motion in step. Setting speed
 * or direction writes the components at once through from_polar; setting components that move
 * leaves speed and direction to refresh, at the next read. Angles grow anticlockwise from the
 * right while y grows downwards, so the vertical part changes sign both ways.
 */
#include "engine/instance.hpp"

#include <cmath>
#include <deque>
#include <unordered_map>

namespace veldra {

namespace {
struct VarNames {
  std::unordered_map<std::string, int> keys;
  // A deque keeps its elements in place as it grows at the end, so a reference from var_name
  // outlives later additions.
  std::deque<std::string> names;
};
VarNames& var_names() {
  static VarNames v;
  return v;
}

// Exact values on the axes: game code compares directions with 0, 90, 180 and 270.
void unit_vector(double degrees, double& cx, double& sy) {
  if (degrees == 0) { cx = 1; sy = 0; return; }
  if (degrees == 90) { cx = 0; sy = 1; return; }
  if (degrees == 180) { cx = -1; sy = 0; return; }
  if (degrees == 270) { cx = 0; sy = -1; return; }
  double r = degrees * M_PI / 180.0;
  cx = std::cos(r);
  sy = std::sin(r);
}
}  // namespace

int var_key(std::string_view name) {
  auto& v = var_names();
  auto it = v.keys.find(std::string(name));
  if (it != v.keys.end()) return it->second;
  int key = static_cast<int>(v.names.size());
  v.names.emplace_back(name);
  v.keys.emplace(std::string(name), key);
  return key;
}

const std::string& var_name(int key) { return var_names().names.at(static_cast<size_t>(key)); }

double Motion::wrap_degrees(double d) {
  if (!std::isfinite(d)) return 0;
  d = std::fmod(d, 360.0);
  if (d < 0) d += 360.0;
  // A tiny negative remainder such as -1e-20 rounds to exactly 360 in the addition above; this
  // brings it to 0.
  if (d >= 360.0) d -= 360.0;
  return d;
}

void Motion::from_polar() {
  stale_ = false;
  double cx, sy;
  unit_vector(direction_, cx, sy);
  hspeed_ = speed_ * cx;
  vspeed_ = -speed_ * sy;
  if (hspeed_ == 0) hspeed_ = 0;  // no negative zero
  if (vspeed_ == 0) vspeed_ = 0;
}

// Components 3 and 3 (right and down) give -45 from atan2, which is normalised to 315.
void Motion::refresh() const {
  stale_ = false;
  speed_ = std::hypot(hspeed_, vspeed_);
  if (speed_ == 0) return;  // a direction is kept while standing still
  if (vspeed_ == 0)
    direction_ = hspeed_ > 0 ? 0 : 180;
  else if (hspeed_ == 0)
    direction_ = vspeed_ < 0 ? 90 : 270;
  else
    direction_ = normalise_degrees(std::atan2(-vspeed_, hspeed_) * 180.0 / M_PI);
}

void Motion::add_motion_along(double degrees, double speed) {
  double cx, sy;
  unit_vector(degrees, cx, sy);
  set_components(hspeed_ + speed * cx, vspeed_ - speed * sy);
}

}  // namespace veldra
