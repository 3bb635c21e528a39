// Particle bursts are visual data, never instances: they last a short while
// and go with the scene.
#include <gtest/gtest.h>

#include "engine/world.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

// Follows a particle burst from the handler that asks for it to its removal, either by age or by a
// scene change. Bursts live in a list of their own beside the instances, and stepping the world
// ages them.
enum { kMaker = 1 };

void burst_once(Ctx& c) {
  if (c.w.frame == 1) c.w.burst(BurstKind::Firework, BurstSize::Large, bgr(255, 0, 0), c.self.x, c.self.y, false);
}

TEST(EngineParticles, ABurstIsNoInstanceAndFadesAfterItsLifetime) {
  test::TestWorld tw;
  tw.type(kMaker, "MAKER").on(Ev::Step, burst_once);
  World& w = tw.start();
  w.create(kMaker, 40, 50);
  w.step();
  ASSERT_EQ(w.particles.bursts.size(), 1u);
  const ParticleBurst& b = w.particles.bursts[0];
  EXPECT_EQ(b.kind, BurstKind::Firework);
  EXPECT_EQ(b.size, BurstSize::Large);
  EXPECT_EQ(b.color, 255);
  EXPECT_EQ(b.x, 40);
  EXPECT_EQ(b.y, 50);
  EXPECT_FALSE(b.above);
  EXPECT_EQ(w.instances().size(), 1u);
  // One step has already run, so this makes kBurstLifetime - 1 in all and the burst is still
  // there; the single step after it reaches the lifetime and removes it.
  tw.run(kBurstLifetime - 2);
  EXPECT_EQ(w.particles.bursts.size(), 1u);
  tw.run(1);
  EXPECT_TRUE(w.particles.bursts.empty());
}

TEST(EngineParticles, ASceneChangeClearsThem) {
  test::TestWorld tw;
  World& w = tw.start();
  w.burst(BurstKind::Smoke, BurstSize::Small, 0, 1, 2, true);
  w.restart_scene();
  w.step();
  EXPECT_TRUE(w.particles.bursts.empty());
}

}  // namespace
}  // namespace veldra
