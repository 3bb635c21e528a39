// The throne hall as shipped: the warrior walks into the throne, the three
// lines appear in turn at (860, 900) and the fight scene follows 770 steps
// after the touch.
#include <gtest/gtest.h>

#include "support/headless_run.hpp"

namespace veldra {
namespace {

using test::count_of;
using test::run_headless;

constexpr int kTouch = 72;  // the frame the warrior reaches the throne

TEST(ThroneSceneRun, TheWalkToTheThronePlaysTheExchangeAndGoesToTheFight) {
  const struct {
    int after_touch;
    const char* scene;
    int controllers, first, reply, last;
  } moments[] = {{-1, "DARKNESSBEHOLDERPRE", 0, 0, 0, 0}, {0, "DARKNESSBEHOLDERPRE", 1, 0, 0, 0},
                 {70, "DARKNESSBEHOLDERPRE", 1, 1, 0, 0},  {370, "DARKNESSBEHOLDERPRE", 1, 0, 1, 0},
                 {670, "DARKNESSBEHOLDERPRE", 1, 0, 0, 1}, {769, "DARKNESSBEHOLDERPRE", 1, 0, 0, 1},
                 {770, "DRACONANFIGHT", 0, 0, 0, 0}};
  for (const auto& m : moments) {
    SCOPED_TRACE(m.after_touch);
    const nlohmann::json state = run_headless({"DARKNESSBEHOLDERPRE", "darknessbeholderpre_walk.txt", kTouch + m.after_touch});
    ASSERT_TRUE(state.is_object()) << "no state dump";
    EXPECT_EQ(state["scene"], m.scene);
    EXPECT_EQ(count_of(state, "WORDSCONTROL"), m.controllers);
    EXPECT_EQ(count_of(state, "DRACWORDONE"), m.first);
    EXPECT_EQ(count_of(state, "MERCWORDONE"), m.reply);
    EXPECT_EQ(count_of(state, "DRACWORDTWO"), m.last);
    for (const auto& i : state["instances"]) {
      if (i["type"] == "DRACWORDONE" || i["type"] == "MERCWORDONE" || i["type"] == "DRACWORDTWO") {
        EXPECT_EQ(i["x"], 860);
        EXPECT_EQ(i["y"], 900);
      }
    }
  }
}

}  // namespace
}  // namespace veldra
