#pragma once
// How a particle burst looks at its age: a handful of small shapes, worked
// out from the burst alone (its seed scatters them), so drawing needs no
// state of its own and every kind is a short animation.
#include <vector>

#include "engine/particles.hpp"

namespace veldra {

struct ParticleShape {
  enum class Kind { Disc, Ring, Line } kind = Kind::Disc;
  double x = 0, y = 0;
  double r = 1;            // radius (Disc, Ring); Line: to (x2, y2)
  double x2 = 0, y2 = 0;
  double ry = -1;          // Ring: vertical radius, -1 = round
  int color = 0xFFFFFF;    // blue-green-red
  double alpha = 1;
};

// Appends the shapes of `b` at its current age to `out`.
void burst_shapes(const ParticleBurst& b, std::vector<ParticleShape>& out);

}  // namespace veldra
