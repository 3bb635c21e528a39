// The second Warhammer stage as shipped: it loads with every object known,
// starts its music, and its traps and barrels act as a warrior walks through.
#include <gtest/gtest.h>

#include "stage/objects.hpp"
#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

using test::shipped_assets;

TEST(StageWarhammerTwo, LoadsStartsItsMusicAndItsElementsAct) {
  Assets& assets = shipped_assets();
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

// Spikes and most fire hurt a warrior they touch, as members of the hurting
// enemy kind: one ordinary hit, then the gate stays shut.
TEST(StageWarhammerTwo, HazardsOfTheHurtingKindHurtTheWarrior) {
  Assets& assets = shipped_assets();
  for (int hazard : {stage::ICESPIKEFALL, stage::SPIKEUNDERFALL, stage::FIRESPINNER, stage::DRAGBREATHL,
                     stage::BLSKULLS, stage::FIREFROMSKY}) {
    World w(assets, 5);
    w.input.pad[0].connected = true;
    ASSERT_TRUE(w.start_scene("WARHAMMERTWO"));
    w.step();
    Instance* warrior = w.first(stage::PLAYERDUMMY);
    ASSERT_NE(warrior, nullptr);
    w.g.direc = 1;
    Instance* h = w.create(hazard, warrior->x, warrior->y - 32);
    h->set_motion(0, 0);
    for (int i = 0; i < 3; ++i) w.step();
    EXPECT_EQ(w.g.healthpone, 90) << assets.types.name_of(hazard);
    EXPECT_EQ(w.g.hurtme, 0) << assets.types.name_of(hazard);
  }
}

}  // namespace
}  // namespace veldra
