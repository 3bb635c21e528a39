// Every stage and boss scene can be paused: each shipped scene that holds
// the stage controller places one pause trigger. The development scenes
// (ranges and sequence runners) are left as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "support/shipped_assets.hpp"

namespace veldra {
namespace {

constexpr std::string_view kDevelopmentScenes[] = {"WEAPONRANGE", "POWERRANGE", "TESTSTAGE", "BOSSSEQUENCES"};

long placed(const SceneDef& scene, std::string_view type) {
  return std::ranges::count_if(scene.instances, [&](const PlacedInstance& p) { return p.type == type; });
}

TEST(ShippedStages, EveryStageAndBossSceneHoldsOnePauseTrigger) {
  const SceneLibrary& scenes = test::shipped_assets().scenes;
  int stages = 0;
  for (const std::string& name : scenes.order()) {
    const SceneDef* scene = scenes.find(name);
    if (!scene || placed(*scene, "HEALTHANDALL") == 0) continue;
    if (std::ranges::find(kDevelopmentScenes, name) != std::end(kDevelopmentScenes)) continue;
    ++stages;
    EXPECT_EQ(placed(*scene, "OPENMENU"), 1) << name;
  }
  EXPECT_GE(stages, 18) << "the Warhammer stages and the boss scenes at least";
}

}  // namespace
}  // namespace veldra
