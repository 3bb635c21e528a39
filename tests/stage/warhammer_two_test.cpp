// The second Warhammer stage as shipped: it loads with every object known,
// starts its music, and its traps and barrels act as a warrior walks through.
#include <gtest/gtest.h>

#include "app/subsystems.hpp"
#include "assets/load_assets.hpp"
#include "stage/objects.hpp"

namespace veldra {
namespace {

TEST(StageWarhammerTwo, LoadsStartsItsMusicAndItsElementsAct) {
  Assets assets;
  install_all(assets);
  assets.types.finalize();
  std::vector<std::string> problems;
  load_assets(assets, VELDRA_SOURCE_ASSETS, problems);
  ASSERT_TRUE(assets.scenes.find("WARHAMMERTWO"));
  World w(assets, 5);
  w.input.pad[0].connected = true;
  ASSERT_TRUE(w.start_scene("WARHAMMERTWO"));
  for (const std::string& m : w.log) EXPECT_EQ(m.find("unknown object type"), std::string::npos) << m;
  EXPECT_TRUE(w.sound.looping().count("warhammer"));
  EXPECT_TRUE(w.sound.looping().count("CROWSACREEP"));

  w.step();
  // The dropped oil barrel comes to rest on the other one.
  for (int i = 0; i < 120; ++i) w.step();
  std::vector<double> barrel_tops;
  w.for_each(stage::OILDEBARREL, [&](Instance& b) { barrel_tops.push_back(w.box_of(b).top); });
  ASSERT_EQ(barrel_tops.size(), 2u);
  EXPECT_EQ(std::abs(barrel_tops[0] - barrel_tops[1]), 32);

  // Walking right sets off the ice spike above the path.
  w.input.pad[0].right = true;
  for (int i = 0; i < 400 && w.exists(stage::ICESPIKE); ++i) w.step();
  EXPECT_FALSE(w.exists(stage::ICESPIKE)) << "the warrior passing below sets the spike off";
}

}  // namespace
}  // namespace veldra
