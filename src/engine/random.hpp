#pragma once
// Seeded random numbers. The world keeps two streams: one for logic and one
// for rolls that only change what is drawn, so headless and windowed runs
// take the same logic path.
#include <cstdint>

namespace veldra {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed) { state_ = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; }
  uint64_t state() const { return state_; }
  void set_state(uint64_t s) { state_ = s; }

  uint64_t next() {  // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A real in [0, n).
  double real(double n) { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0) * n; }
  // A whole number from lo to hi, both included (bounds in either order).
  int range(int lo, int hi) {
    if (hi < lo) { int t = lo; lo = hi; hi = t; }
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>(next() % span));
  }
  // True with chance 1 in n.
  bool chance(int n) { return n <= 1 || range(1, n) == 1; }

 private:
  uint64_t state_ = 0;
};

}  // namespace veldra
