#pragma once
// Particle bursts are visual data only, never instances: the engine keeps
// them for their short life and the backend draws them.
#include <cstddef>
#include <vector>

namespace veldra {

enum class BurstKind { Explosion, Ring, Ellipse, Firework, Smoke, RisingSmoke, Star, Spark, Flare, Cloud, Rain, Snow };
enum class BurstSize { Small, Medium, Large };

struct ParticleBurst {
  BurstKind kind = BurstKind::Smoke;
  BurstSize size = BurstSize::Small;
  int color = 0xFFFFFF;  // blue-green-red
  double x = 0, y = 0;
  bool above = true;  // drawn above the instances, else below
  int age = 0;
  int seed = 0;  // for the backend's own scatter
};

inline constexpr int kBurstLifetime = 24;

class Particles {
 public:
  void burst(BurstKind kind, BurstSize size, int color, double x, double y, bool above, int seed) {
    bursts.push_back({kind, size, color, x, y, above, 0, seed});
  }
  void age() {
    std::size_t keep = 0;
    for (auto& b : bursts)
      if (++b.age < kBurstLifetime) bursts[keep++] = b;
    bursts.resize(keep);
  }
  void clear() { bursts.clear(); }
  std::vector<ParticleBurst> bursts;
};

}  // namespace veldra
