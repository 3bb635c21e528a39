// End to end: the headless game walks the lane of the weapons without a
// thrower (tests/fixtures/scenes/loose_range.tmj, written by
// tools/loose_lane.py) with a recorded input, stopped at two moments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace veldra {
namespace {

namespace fs = std::filesystem;

nlohmann::json run_lane(int frames) {
  const fs::path dir = fs::temp_directory_path() / ("veldra_loose_range_" + std::to_string(::getpid()) + "_" +
                                                    std::to_string(frames));
  fs::create_directories(dir);
  const fs::path dump = dir / "state.json";
  const std::string fixtures = VELDRA_FIXTURES;
  const std::string cmd = std::string(VELDRA_HEADLESS_BIN) + " --headless --scene-file " + fixtures +
                          "/scenes/loose_range.tmj --seed 1 --frames " + std::to_string(frames) + " --input " +
                          fixtures + "/inputs/loose_range_walk.txt --dump-state " + dump.string() + " --data-dir " +
                          (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(dump);
  nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  fs::remove_all(dir);
  return state;
}

struct Moment {
  const char* what;
  int frames;
  long long score;
  double okdetonate, okdetonatetwo;
  std::map<std::string, int> counts;  // instances of these types
};

const Moment kMoments[] = {
    // The shots have killed the three ledge walkers; the first mine has gone
    // off at the ghost-kind walker beside it; the second stands beside the
    // small-kind walker; the bombs lie unarmed.
    {"past the mines", 200, 400, 0, 0,
     {{"BLACKBONE", 0}, {"GROSS", 1}, {"SLAVEMONSTER", 1}, {"WEAPONproximityR", 1}, {"WEAPONdetonateRplayerone", 2},
      {"WEAPONdetonateRplayertwo", 1}, {"TRIGGERWEAPONULTRA", 1}}},
    // The left reaper has killed the walker in its pen; both flags are armed
    // and nothing has detonated a bomb; the eggs gave four spiders each, some
    // gone out of view since; the beam flies on; every trigger has fired.
    {"at the lane's end", 330, 500, 1, 1,
     {{"GROSS", 1}, {"SLAVEMONSTER", 0}, {"WEAPONspidysR", 2}, {"WEAPONspidysL", 4}, {"WEAPONULTRA", 1},
      {"WEAPONdetonateRplayerone", 0}, {"EXPLODETOENEMY", 0}}},
};

TEST(LooseRangeRun, TheLaneWalkedThroughSeenAtTwoMoments) {
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.what);
    const nlohmann::json state = run_lane(m.frames);
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["score"], m.score);
    const auto& g = state["globals"];
    EXPECT_EQ(g["okdetonate"], m.okdetonate);
    EXPECT_EQ(g["okdetonatetwo"], m.okdetonatetwo);
    EXPECT_EQ(g["healthpone"], 100) << "nothing in the lane hurts the warrior";
    EXPECT_EQ(g["ponelives"], 5);
    std::map<std::string, int> seen;
    int triggers = 0, warriors = 0;
    for (const auto& i : state["instances"]) {
      const std::string type = i["type"];
      ++seen[type];
      triggers += type.rfind("TRIGGER", 0) == 0;
      warriors += type == "MERCILESS";
    }
    EXPECT_EQ(warriors, 1);
    for (const auto& [type, n] : m.counts) EXPECT_EQ(seen[type], n) << type;
    if (m.frames >= 330) EXPECT_EQ(triggers, 0);
  }
}

}  // namespace
}  // namespace veldra
