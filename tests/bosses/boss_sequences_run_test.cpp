// The development scene of the boss sequences as shipped: its start code
// runs every sequence from moment 0 on its own runner, so the first frame
// shows each first moment's makings; the two death chains end in body parts
// at their last moment, the ground's flag with them; the walk east releases
// the sea beast; the volley's purple flash goes with its animation.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

using test::run_headless;
using test::type_counts;

TEST(BossSequencesRun, EachRunnerPlaysItsSequenceFromMomentZero) {
  const struct {
    int frame;
    int ground;
    std::map<std::string, int> counts;
  } moments[] = {
      {1, 0, {{"SEQUENCERUNNER", 10}, {"ICEFUSER", 1}, {"PURPLEXPLOTOPLAYER", 1}, {"ICEBALLSPTWENTY", 1},
              {"ICEBALLSPTEN", 1}, {"ICEBALLSPFIVE", 1}, {"PURPLEEXPLODETOENEMY", 2}, {"GREENFIREBALL", 1},
              {"LARGEEGGWEAPON", 1}, {"BODYPARTS", 0}, {"SEABEAST", 0}}},
      {10, 0, {{"PURPLEXPLOTOPLAYER", 0}}},  // the flash gone with its animation
      {30, 0, {{"SEQUENCERUNNER", 10}, {"SEABEAST", 1}, {"SEABEASTATTACKBAR", 0}}},
      {41, 0, {{"PURPLEXPLOTOPLAYER", 1}}},  // the second volley
      {48, 0, {{"SEQUENCERUNNER", 10}, {"BODYPARTS", 0}}},
      {49, 1, {{"SEQUENCERUNNER", 8}, {"BODYPARTS", 2}}},
      {50, 1, {{"SEQUENCERUNNER", 8}, {"BODYPARTS", 0}, {"POINTSUP", 2}}},
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(m.frame);
    const nlohmann::json state = run_headless({"BOSSSEQUENCES", "bosssequences_walk.txt", m.frame});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], "BOSSSEQUENCES");
    EXPECT_EQ(state["globals"]["togroundone"], m.ground);
    std::map<std::string, int> counts = type_counts(state);
    for (const auto& [type, n] : m.counts) EXPECT_EQ(counts[type], n) << type;
  }
}

}  // namespace
}  // namespace veldra
