/*
 * Turns one burst into shapes whose positions come straight from its age, so skipped or repeated
 * draws change nothing. A table row gives the numbers, and the kind picks the branch: rings and
 * flares are fixed figures, rain and snow fall from scattered points, and the rest fly outward.
 * The scatter restarts on each call; the number and order of random draws must therefore not
 * depend on age, or shapes would jump between frames.
 */
#include "platform/particle_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace veldra {

namespace {

// A small deterministic scatter per burst: the same burst looks the same on every frame it is drawn.
struct Scatter {
  uint32_t s;
  double next() {  // [0, 1)
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return (s & 0xFFFFFF) / double(0x1000000);
  }
};

// Blends the three 8-bit channels separately; `t` must lie in 0..1, or a channel could spill into
// its neighbour. mix(0x0000FF, 0xFFFFFF, 0.5) gives 0x8080FF.
int mix(int c, int toward, double t) {
  auto ch = [&](int shift) {
    int a = (c >> shift) & 255, b = (toward >> shift) & 255;
    return static_cast<int>(std::lround(a + (b - a) * t)) << shift;
  };
  return ch(0) | ch(8) | ch(16);
}

struct KindLook {
  BurstKind kind;
  int count;        // shapes at small size
  double speed;     // outward px per step
  double radius;    // shape radius at small size
  double gravity;   // px per step per step, + down
  double rise;      // px per step upward drift
};

constexpr KindLook kLooks[] = {
    {BurstKind::Explosion, 12, 2.5, 3, 0.05, 0},
    {BurstKind::Ring, 1, 2.0, 4, 0, 0},
    {BurstKind::Ellipse, 1, 2.0, 4, 0, 0},
    {BurstKind::Firework, 16, 3.0, 2, 0.15, 0},
    {BurstKind::Smoke, 6, 0.6, 5, 0, 0.2},
    {BurstKind::RisingSmoke, 6, 0.4, 4, 0, 1.2},
    {BurstKind::Star, 5, 1.5, 2, 0, 0},
    {BurstKind::Spark, 10, 3.0, 1.5, 0.1, 0},
    {BurstKind::Flare, 1, 0, 10, 0, 0},
    {BurstKind::Cloud, 5, 0.3, 8, 0, 0},
    {BurstKind::Rain, 10, 0, 1, 0, 0},
    {BurstKind::Snow, 10, 0, 1.5, 0, 0},
};

}  // namespace

void burst_shapes(const ParticleBurst& b, std::vector<ParticleShape>& out) {
  const KindLook* look = &kLooks[0];
  for (const auto& l : kLooks)
    if (l.kind == b.kind) look = &l;
  const double size = b.size == BurstSize::Small ? 1 : b.size == BurstSize::Medium ? 1.8 : 3;
  const double t = std::clamp(b.age / double(kBurstLifetime), 0.0, 1.0);  // 0 new .. 1 gone
  const double age = b.age, fade = 1 - t;
  // The 1 bit keeps the state from being zero, from which the shifts would give zeros forever.
  Scatter rng{static_cast<uint32_t>(b.seed) * 2654435761u | 1u};
  // Single-shape kinds grow in size but not in number; a medium Explosion has 12 * 1.8 = 21.6, so
  // 22 shapes.
  const int count = std::max(1, static_cast<int>(std::lround(look->count * (look->count > 1 ? size : 1))));

  auto disc = [&](double x, double y, double r, int color, double alpha) {
    ParticleShape s;
    s.kind = ParticleShape::Kind::Disc;
    s.x = x;
    s.y = y;
    s.r = std::max(0.5, r);
    s.color = color;
    s.alpha = std::clamp(alpha, 0.0, 1.0);
    out.push_back(s);
  };

  switch (b.kind) {
    case BurstKind::Ring:
    case BurstKind::Ellipse: {
      ParticleShape s;
      s.kind = ParticleShape::Kind::Ring;
      s.x = b.x;
      s.y = b.y;
      s.r = (look->radius + look->speed * age) * size;
      s.ry = b.kind == BurstKind::Ellipse ? s.r * 0.5 : -1;
      s.color = b.color;
      s.alpha = fade;
      out.push_back(s);
      break;
    }
    case BurstKind::Flare:
      disc(b.x, b.y, look->radius * size * (1 - 0.5 * t), mix(b.color, 0xFFFFFF, 0.5 * fade), fade * 0.8);
      disc(b.x, b.y, look->radius * size * 0.4, 0xFFFFFF, fade);
      break;
    case BurstKind::Rain:
    case BurstKind::Snow: {
      const double spread = 24 * size;
      for (int i = 0; i < count; ++i) {
        double x0 = b.x + (rng.next() - 0.5) * 2 * spread, y0 = b.y + (rng.next() - 0.5) * 2 * spread;
        if (b.kind == BurstKind::Rain) {
          double y = y0 + age * 6;
          ParticleShape s;
          s.kind = ParticleShape::Kind::Line;
          s.x = x0;
          s.y = y;
          s.x2 = x0 - 1;
          s.y2 = y + 5 * size;
          s.color = b.color;
          s.alpha = fade;
          out.push_back(s);
        } else {
          // Adding `i` shifts the phase, so flakes do not sway in step.
          double drift = std::sin(age * 0.3 + i) * 3;
          disc(x0 + drift, y0 + age * 1.2, look->radius * size, b.color, fade);
        }
      }
      break;
    }
    default:
      for (int i = 0; i < count; ++i) {
        // The random factor runs from 0.5 to 1.5, so a small Explosion's shapes move 1.25 to 3.75
        // px per step.
        double dir = rng.next() * 2 * std::numbers::pi, speed = look->speed * size * (0.5 + rng.next());
        double x = b.x + std::cos(dir) * speed * age;
        // y grows downward: gravity adds distance with the square of the age, and rise subtracts
        // it linearly. By age 10 gravity has pulled an Explosion's shapes down 2.5 px.
        double y = b.y + std::sin(dir) * speed * age + 0.5 * look->gravity * age * age - look->rise * age;
        double r = look->radius * size;
        int color = b.color;
        double alpha = fade;
        switch (b.kind) {
          // Starts white and reaches the burst's colour a third of the way through its life.
          case BurstKind::Explosion: color = mix(0xFFFFFF, b.color, std::min(1.0, t * 3)); r *= 1 - 0.6 * t; break;
          case BurstKind::Smoke:
          case BurstKind::RisingSmoke: r *= 1 + 1.5 * t; alpha = 0.6 * fade; break;
          case BurstKind::Cloud: r *= 1 + 0.5 * t; alpha = 0.5 * fade; break;
          case BurstKind::Star: alpha = fade * (0.5 + 0.5 * std::abs(std::sin(age * 0.8 + i))); break;
          case BurstKind::Firework: color = i % 3 == 0 ? mix(b.color, 0xFFFFFF, 0.6) : b.color; break;
          default: break;
        }
        disc(x, y, r, color, alpha);
      }
      // The flash ends without a jump: its alpha, 1 - 2.5t, reaches 0 just as t reaches 0.4.
      if (b.kind == BurstKind::Explosion && t < 0.4)
        disc(b.x, b.y, 8 * size * (1 - t * 2), 0xFFFFFF, 1 - t * 2.5);
      break;
  }
}

}  // namespace veldra
