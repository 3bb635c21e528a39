// The same seed and input give the same world, frame for frame.
#include <gtest/gtest.h>

#include "app/state_dump.hpp"
#include "app/stress_scene.hpp"
#include "engine/world.hpp"

namespace veldra {
namespace {

std::string run_stress(uint64_t seed, int frames) {
  Assets a;
  install_stress_types(a);
  a.types.finalize();
  add_stress_scene(a, 300);
  World w(a, seed);
  w.start_scene("STRESS");
  for (int f = 1; f <= frames; ++f) {
    w.input.pad[0].button[1] = f % 7 == 0;
    w.step();
  }
  return dump_state(w);
}

TEST(EngineDeterminism, TheSameSeedAndInputGiveTheSameStateDump) {
  const std::string first = run_stress(5, 120);
  EXPECT_EQ(first, run_stress(5, 120));
  EXPECT_NE(first, run_stress(6, 120));
}

}  // namespace
}  // namespace veldra
