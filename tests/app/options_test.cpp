/*
 * Hands parse_options ready-split argument lists and checks both outcomes: a good list gives
 * options with the fields filled, a bad one gives an empty result and a message in the error
 * string.
 */
#include <gtest/gtest.h>

#include "app/options.hpp"

namespace veldra {

TEST(Options, ReadsTheHeadlessContract) {
  std::string error;
  auto o = parse_options({"--headless", "--scene", "TESTSTAGE", "--frames", "30", "--seed", "7", "--set", "pone=3",
                          "--screenshot", "10:a.png", "--save-at", "5:s.sav"},
                         error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->scene, "TESTSTAGE");
  EXPECT_EQ(o->frames, 30);
  EXPECT_EQ(o->seed, 7u);
  // Stops the test here if nothing was stored, since indexing an empty vector is undefined.
  ASSERT_EQ(o->sets.size(), 1u);
  EXPECT_EQ(o->sets[0].first, "pone");
  EXPECT_EQ(o->sets[0].second, 3);
  ASSERT_EQ(o->screenshots.size(), 1u);
  // "10:a.png" splits at the colon into frame 10 and the file a.png.
  EXPECT_EQ(o->screenshots[0].first, 10);
  EXPECT_EQ(o->save_at[0].second, "s.sav");
}

TEST(Options, ReadsTheDrawingBenchmark) {
  std::string error;
  auto o = parse_options({"--bench-draw", "--stress", "4000", "--frames", "300"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->bench_draw);
  EXPECT_FALSE(o->bench);
  EXPECT_EQ(o->stress, 4000);
}

TEST(Options, RefusesBadArguments) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "-3"}, {"--frames", "ten"}, {"--set", "pone"}, {"--set", "=3"},
      {"--set", "pone=nan"}, {"--screenshot", "x.png"}, {"--save-at", "-1:f.sav"}, {"--wat"}};
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(parse_options(args, error)) << args[0];
    // The error string is new for each list, so an earlier message cannot satisfy this.
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace veldra
