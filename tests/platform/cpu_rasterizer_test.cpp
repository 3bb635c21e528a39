/*
 * Runs a table of renderer strings through draws_on_the_cpu and compares each verdict with the
 * row's flag, so a newly met driver needs only a new row.
 */
#include <gtest/gtest.h>

#include "platform/cpu_rasterizer.hpp"

namespace veldra {
namespace {

TEST(CpuRasterizer, KnowsTheDriversThatDrawOnTheCpu) {
  struct Case {
    const char* renderer;
    bool on_cpu;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa DRI swrast", true},
      {"Gallium 0.4 on SWR", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"swrastless", false},  // a word, not part of one
      {"", false},
  };
  // The streamed string names the failing row, since the loop shares one expectation.
  for (const Case& c : cases) EXPECT_EQ(draws_on_the_cpu(c.renderer), c.on_cpu) << c.renderer;
}

}  // namespace
}  // namespace veldra
